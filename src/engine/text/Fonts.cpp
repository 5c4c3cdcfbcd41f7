#include "engine/text/Fonts.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"
#include "engine/text/Bidi.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Measured large and scaled down, so that rounding to pixels plays no part.
constexpr int kMeasuringSize = 128;
constexpr std::size_t kMostRecentLines = 256;
constexpr std::size_t kMostFaces = 96;
constexpr std::size_t kMostFallbacks = 4096;
constexpr unsigned kQuarterPixelDpi = 72 / 4;
/// Above every character, to tell a character shown as an emoji from the same one shown as text.
constexpr char32_t kAsEmoji = 0x200000;
constexpr char32_t kEmojiPresentation = 0xFE0F;
constexpr const char* kUnknownScript = "Zzzz";

struct Span {
    char32_t first, last;
};

bool within(char32_t code, std::initializer_list<Span> spans) {
    return std::ranges::any_of(spans, [code](Span span) { return code >= span.first && code <= span.last; });
}

/// Marks, joiners, selectors and modifiers: they belong to the character before them, and its face draws them.
bool joinsTheOneBefore(char32_t code) {
    return within(code, {{0x0300, 0x036F},
                         {0x200C, 0x200D},
                         {0x20D0, 0x20FF},
                         {0xFE00, 0xFE0F},
                         {0x1F3FB, 0x1F3FF},
                         {0xE0020, 0xE007F}});
}

/// The characters that are shown as emoji unless a selector asks for text.
bool emojiByDefault(char32_t code) {
    return within(code,
                  {{0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
                   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
                   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
                   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
                   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
                   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
                   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
                   {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1F1FF}, {0x1F201, 0x1F251}, {0x1F300, 0x1F64F},
                   {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF}});
}

/// Control characters, and the marks that steer the direction of a line.
bool showsNothing(char32_t code) {
    return code < ' ' || bidi::isFormatting(code);
}

/// Joiners, selectors and tags, which a face need not have: they change how others are drawn, and show nothing.
bool isDefaultIgnorable(char32_t code) {
    return within(code, {{0x200B, 0x200D}, {0xFE00, 0xFE0F}, {0xE0000, 0xE0FFF}});
}

/// Spaces and the punctuation of ASCII, which take the direction of the text around them.
bool isNeutral(char32_t code) {
    return code == ' ' || (code < 0x80 && std::ispunct(static_cast<int>(code)));
}

/// The script that its faces must know to set the character: Arabic letters join, Hebrew and Arabic ones read right to
/// left, and Thai marks sit on their letters. Unknown for the others, which need none.
const char* scriptOf(char32_t code) {
    if (within(code, {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}}))
        return "Hebr";
    if (within(code, {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}))
        return "Arab";
    if (within(code, {{0x0E00, 0x0E7F}}))
        return "Thai";
    return kUnknownScript;
}

/// The face shapes the run's text as its script wants.
TTF_Font* shaping(TTF_Font* face, const char* script, bool rightToLeft) {
    if (face) {
        TTF_SetFontScriptName(face, script);
        TTF_SetFontDirection(face, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    return face;
}

/// A picture made smaller by halves, each pixel the mean of four, and then to the size: no pixel of it is skipped.
Image shrunk(Image image, int width, int height) {
    while (image.width() >= 2 * width && image.height() >= 2 * height)
        image = image.resized({0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())},
                              image.width() / 2, image.height() / 2);
    return image.resized({0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())}, width, height);
}

} // namespace

std::vector<std::string> characters(std::string_view text) {
    std::string valid;
    // The padding lets a sequence that is cut off at the very end be replaced like any other.
    const std::string padded = std::string(text) + ' ';
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();

    std::vector<std::string> result;
    for (auto next = valid.begin(); next != valid.end();) {
        const auto start = next;
        utf8::unchecked::next(next);
        result.emplace_back(start, next);
    }
    return result;
}

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    m_faces.clear();
    TTF_Quit();
}

TTF_Font* Fonts::face(const std::string& font, int quarterPixels, int outline) {
    const auto system = m_systemFaces.find(font);
    const std::string file = system != m_systemFaces.end() || font.ends_with(".ttf") ? font : kDefault;
    const auto key = std::tuple(file, quarterPixels, outline);
    if (const auto found = m_faces.find(key); found != m_faces.end())
        return found->second.get();
    if (m_faces.size() >= kMostFaces)
        std::erase_if(m_faces, [](const auto& entry) { return std::get<1>(entry.first) != 4 * kMeasuringSize; });

    TTF_Font* opened = nullptr;
    if (system != m_systemFaces.end()) {
        // Read from its file as it is needed: one of the system's can be large.
        opened = TTF_OpenFontIndexDPI(system->second.file.c_str(), quarterPixels, system->second.index,
                                      kQuarterPixelDpi, kQuarterPixelDpi);
    } else {
        if (!m_files.contains(file))
            m_files[file] = files().read(file);
        const std::optional<std::string>& bytes = m_files[file];
        opened = !bytes || bytes->empty()
                     ? nullptr
                     : TTF_OpenFontDPIRW(SDL_RWFromConstMem(bytes->data(), bytes->size()), SDL_TRUE, quarterPixels,
                                         kQuarterPixelDpi, kQuarterPixelDpi);
        if (!opened && bytes)
            reportProblem("damaged font \"" + file + '"');
    }
    if (opened) {
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(opened, outline);
    }
    return m_faces.emplace(key, Face(opened, TTF_CloseFont)).first->second.get();
}

TTF_Font* Fonts::measuringFace(const std::string& font) {
    return face(font, 4 * kMeasuringSize);
}

const std::string& Fonts::fallbackFor(char32_t code, bool emoji) {
    // Other players' texts may hold any characters; finding one again takes microseconds.
    if (m_fallbacks.size() >= kMostFallbacks)
        m_fallbacks.clear();
    const auto [found, isNew] = m_fallbacks.try_emplace(code + (emoji ? kAsEmoji : 0));
    if (!isNew)
        return found->second;
    std::optional<SystemFace> system = emoji ? m_system.faceFor(code, true) : std::nullopt;
    TTF_Font* const fallback = measuringFace(kFallback);
    if (!system && !(fallback && TTF_GlyphIsProvided32(fallback, code)))
        system = m_system.faceFor(code, false);
    if (!system)
        return found->second = kFallback;
    const std::string name = fmt::format("{}#{}", system->file, system->index);
    m_systemFaces.try_emplace(name, *system);
    // A face that fontconfig lists but that won't open leaves the fallback's box, as where there is none.
    return found->second = measuringFace(name) ? name : kFallback;
}

std::vector<Fonts::Run> Fonts::runs(const std::string& font, const std::string& line) {
    TTF_Font* const main = measuringFace(font);
    const std::vector<std::string> all = characters(line);
    std::u32string codes;
    for (const std::string& character : all)
        codes += utf8::unchecked::peek_next(character.begin());
    const std::vector<std::uint8_t> levels = bidi::levels(codes);
    std::vector<Run> result;
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::string& character = all[index];
        const char32_t code = codes[index];
        if (showsNothing(code))
            continue;
        if (!result.empty() && joinsTheOneBefore(code)) {
            result.back().text += character;
            continue;
        }
        const std::uint8_t level = levels[index];
        // Right-to-left words stay together over the spaces between them, which their face has.
        if (!result.empty() && result.back().rightToLeft && result.back().level == level && isNeutral(code) &&
            TTF_GlyphIsProvided32(measuringFace(result.back().font), code)) {
            result.back().text += character;
            continue;
        }
        const bool emoji = emojiByDefault(code) || (index + 1 < all.size() && codes[index + 1] == kEmojiPresentation);
        const std::string& provider =
            !emoji && main && TTF_GlyphIsProvided32(main, code) ? font : fallbackFor(code, emoji);
        const char* const script = scriptOf(code);
        if (result.empty() || result.back().font != provider || result.back().script != script ||
            result.back().level != level)
            result.push_back(
                {.font = provider, .script = script, .rightToLeft = (level & 1) != 0, .level = level, .first = index});
        result.back().text += character;
    }
    for (Run& run : result)
        if (const auto system = m_systemFaces.find(run.font); system != m_systemFaces.end()) {
            run.ownColours = system->second.colour;
            TTF_Font* const drawing = measuringFace(run.font);
            run.fixedSizes = !system->second.outlines;
            if (run.fixedSizes && main && drawing && TTF_FontHeight(drawing) > 0)
                run.scale = static_cast<float>(TTF_FontHeight(main)) / TTF_FontHeight(drawing);
        }
    return visually(std::move(result), all.size());
}

std::vector<Fonts::Run> Fonts::visually(std::vector<Run> typed, std::size_t characterCount) {
    if (typed.empty())
        return typed;
    // What shows nothing goes with the run before it, or with the first.
    typed.front().first = 0;
    for (std::size_t index = 0; index < typed.size(); ++index)
        typed[index].end = index + 1 < typed.size() ? typed[index + 1].first : characterCount;
    std::vector<std::uint8_t> levels;
    for (const Run& run : typed)
        levels.push_back(run.level);
    std::vector<Run> drawn;
    for (const std::size_t index : bidi::visualOrder(levels))
        drawn.push_back(std::move(typed[index]));
    return drawn;
}

float Fonts::width(const Run& run, float size) {
    int width = 0;
    TTF_Font* const measuring = shaping(measuringFace(run.font), run.script, run.rightToLeft);
    if (!measuring || TTF_SizeUTF8(measuring, run.text.c_str(), &width, nullptr) != 0)
        return 0;
    return width * run.scale * size / kMeasuringSize;
}

float Fonts::width(const std::string& font, float size, const std::string& line) {
    float total = 0;
    for (const Run& run : runs(font, line))
        total += width(run, size);
    return total;
}

float Fonts::caretAt(const std::string& font, float size, const std::string& line, std::size_t byte) {
    const std::vector<std::string> all = characters(line);
    std::size_t index = 0;
    for (std::size_t at = 0; index < all.size() && at < byte; ++index)
        at += all[index].size();
    // It stands after the character before it, or before the first.
    const bool after = index > 0;
    const std::size_t beside = after ? index - 1 : 0;
    float x = 0;
    for (const Run& run : runs(font, line)) {
        const float runWidth = width(run, size);
        if (beside < run.first || beside >= run.end) {
            x += runWidth;
            continue;
        }
        Run passed = run;
        passed.text.clear();
        for (std::size_t character = run.first; character < beside + (after ? 1 : 0); ++character)
            if (!showsNothing(utf8::unchecked::peek_next(all[character].begin())))
                passed.text += all[character];
        const float into = width(passed, size);
        return x + (run.rightToLeft ? runWidth - into : into);
    }
    return x;
}

std::vector<char32_t> Fonts::missing(const std::string& font, const std::string& line) {
    std::vector<char32_t> result;
    for (const Run& run : runs(font, line)) {
        TTF_Font* const drawing = measuringFace(run.font);
        for (auto next = run.text.begin(); next != run.text.end();)
            if (const char32_t code = utf8::unchecked::next(next);
                !showsNothing(code) && !isDefaultIgnorable(code) && !(drawing && TTF_GlyphIsProvided32(drawing, code)))
                result.push_back(code);
    }
    return result;
}

float Fonts::lineHeight(const std::string& font, float size) {
    TTF_Font* const measuring = measuringFace(font);
    return std::round(measuring ? TTF_FontHeight(measuring) * size / kMeasuringSize : size);
}

float Fonts::ascent(const std::string& font, float size) {
    TTF_Font* const measuring = measuringFace(font);
    return measuring ? TTF_FontAscent(measuring) * size / kMeasuringSize : size;
}

std::vector<Fonts::Piece> Fonts::rasterise(const std::string& font, float size, float outline, float pixelsPerPoint,
                                           const std::string& line) {
    const std::string key = fmt::format("{}|{}|{}|{}|{}", font, size, outline, pixelsPerPoint, line);
    if (const auto found = m_recentByKey.find(key); found != m_recentByKey.end()) {
        m_recent.splice(m_recent.begin(), m_recent, found->second);
    } else {
        m_recent.emplace_front(key, draw(font, size, outline, pixelsPerPoint, line));
        m_recentByKey[key] = m_recent.begin();
        if (m_recent.size() > kMostRecentLines) {
            m_recentByKey.erase(m_recent.back().first);
            m_recent.pop_back();
        }
    }
    return m_recent.front().second;
}

std::vector<Fonts::Piece> Fonts::draw(const std::string& font, float size, float outline, float pixelsPerPoint,
                                      const std::string& line) {
    const int quarterPixels = std::max<int>(4, std::lround(4 * size * pixelsPerPoint));
    const int outlinePixels = outline > 0 ? std::max<int>(1, std::lround(outline * pixelsPerPoint)) : 0;
    std::vector<Piece> pieces;
    float x = 0;
    for (const Run& run : runs(font, line)) {
        const float runWidth = width(run, size);
        const bool fitsATexture = runWidth * pixelsPerPoint < Image::kLongestSide;
        if (run.fixedSizes) {
            // Its pictures come in one size, and are brought to the line's.
            TTF_Font* const fixed = shaping(measuringFace(run.font), run.script, run.rightToLeft);
            const float growth = run.scale * quarterPixels / 4 / kMeasuringSize;
            auto image = fixed && fitsATexture && outlinePixels == 0
                             ? Image::adopt(TTF_RenderUTF8_Blended(fixed, run.text.c_str(), {255, 255, 255, 255}))
                             : std::nullopt;
            if (image) {
                const int height = std::max<int>(1, std::lround(image->height() * growth));
                const int width = std::max<int>(1, std::lround(runWidth * pixelsPerPoint));
                const Vec2 corner(std::round(x * pixelsPerPoint), std::round(TTF_FontAscent(fixed) * growth));
                pieces.push_back({makeRef<Texture>(shrunk(std::move(*image), width, height), pixelsPerPoint),
                                  corner / pixelsPerPoint, run.ownColours});
            }
        } else if (TTF_Font* const plain = face(run.font, quarterPixels); plain && fitsATexture) {
            const Vec2 corner(std::round(x * pixelsPerPoint) - outlinePixels, TTF_FontAscent(plain) + outlinePixels);
            TTF_Font* const drawing =
                shaping(face(run.font, quarterPixels, outlinePixels), run.script, run.rightToLeft);
            if (auto image = Image::adopt(TTF_RenderUTF8_Blended(drawing, run.text.c_str(), {255, 255, 255, 255})))
                pieces.push_back(
                    {makeRef<Texture>(std::move(*image), pixelsPerPoint), corner / pixelsPerPoint, run.ownColours});
        }
        x += runWidth;
    }
    return pieces;
}

} // namespace engine
