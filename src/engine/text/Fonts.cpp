#include "engine/text/Fonts.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"
#include "engine/text/Bidi.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

// Measured large and scaled down, so that rounding to pixels plays no part.
constexpr int kMeasuringSize = 128;
constexpr int kMeasuringQuarterPixels = 4 * kMeasuringSize;
// What the caches may hold: with the measures and the fallbacks, within `Fonts::kMostHeldBytes`.
constexpr std::size_t kMostRecentLines = 256;
constexpr std::size_t kMostRecentBytes = 20 << 20;
constexpr std::size_t kMostEmojiBytes = 8 << 20;
constexpr std::size_t kMostEmojiWidthBytes = 1 << 20;
constexpr std::size_t kMostFaces = 96;
constexpr std::size_t kMostFallbacks = 4096;
/// Of a map's entry beside its key and value, for counting what a cache holds.
constexpr std::size_t kEntryBytes = 64;
/// Of a fallback's entry, whose value is a font file's name, which the system keeps under 256 bytes.
constexpr std::size_t kMostFallbackBytes = kMostFallbacks * (kEntryBytes + 256);
static_assert(kMostRecentBytes + kMostEmojiBytes + kMostEmojiWidthBytes + kMostFallbackBytes <= Fonts::kMostHeldBytes);
constexpr unsigned kQuarterPixelDpi = 72 / 4;
/// Above every character, to tell a character shown as an emoji from the same one shown as text.
constexpr char32_t kAsEmoji = 0x200000;
/// Above those, for a character in a bold line.
constexpr char32_t kInBold = 0x400000;
constexpr char32_t kZeroWidthJoiner = 0x200D;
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

bool isRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// In pixels.
std::size_t bytesOf(const Texture& texture) {
    const Size pixels = texture.size() * texture.density();
    return static_cast<std::size_t>(std::lround(pixels.width)) * static_cast<std::size_t>(std::lround(pixels.height)) *
           4;
}

/// Puts the picture into the larger one with its top left corner at x, cut at the larger one's right edge.
void place(const Image& picture, Image& into, int x) {
    const int width = std::min(picture.width(), into.width() - x);
    const int height = std::min(picture.height(), into.height());
    if (width <= 0 || x < 0)
        return;
    for (int y = 0; y < height; ++y)
        std::memcpy(into.pixels() + (static_cast<std::ptrdiff_t>(y) * into.width() + x) * 4,
                    picture.pixels() + static_cast<std::ptrdiff_t>(y) * picture.width() * 4,
                    static_cast<std::size_t>(width) * 4);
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
    ++m_faceUses;
    if (const auto found = m_faces.find(key); found != m_faces.end()) {
        found->second.lastUse = m_faceUses;
        return found->second.face.get();
    }
    if (m_faces.size() >= kMostFaces) {
        // The one unused the longest closes, unless the call under way uses it.
        auto oldest = m_faces.end();
        for (auto open = m_faces.begin(); open != m_faces.end(); ++open)
            if (open->second.lastUse <= m_callBegan &&
                (oldest == m_faces.end() || open->second.lastUse < oldest->second.lastUse))
                oldest = open;
        if (oldest != m_faces.end())
            m_faces.erase(oldest);
    }

    TTF_Font* opened = nullptr;
    if (system != m_systemFaces.end()) {
        // One of the system's files can be large: it is mapped once, and its faces of every size read from there.
        std::unique_ptr<MappedFile>& mapped = m_systemFiles[system->second.file];
        if (!mapped)
            mapped = std::make_unique<MappedFile>(system->second.file);
        const std::string_view bytes = mapped->bytes();
        opened =
            bytes.empty()
                ? nullptr
                : TTF_OpenFontIndexDPIRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE,
                                         quarterPixels, system->second.index, kQuarterPixelDpi, kQuarterPixelDpi);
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
        // The system's faces are not hinted: their glyphs (Chinese, Thai) come new in almost every line of chat, and
        // hinting one as it loads took most of what drawing and measuring it cost.
        const bool hinted = system == m_systemFaces.end();
        TTF_SetFontHinting(opened, hinted ? TTF_HINTING_LIGHT_SUBPIXEL : TTF_HINTING_NONE);
        TTF_SetFontOutline(opened, outline);
        if (system != m_systemFaces.end() && system->second.emboldened)
            TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    }
    return m_faces.emplace(key, OpenFace{Face(opened, TTF_CloseFont), m_faceUses}).first->second.face.get();
}

TTF_Font* Fonts::measuringFace(const std::string& font) {
    return face(font, kMeasuringQuarterPixels);
}

bool Fonts::isBold(const std::string& font) {
    const auto [known, isNew] = m_bold.try_emplace(font);
    if (isNew) {
        TTF_Font* const measuring = measuringFace(font);
        const char* const style = measuring ? TTF_FontFaceStyleName(measuring) : nullptr;
        known->second = style && std::string_view(style).find("Bold") != std::string_view::npos;
    }
    return known->second;
}

const std::string& Fonts::fallbackFor(char32_t code, bool emoji, bool bold) {
    // Other players' texts may hold any characters; finding one again takes microseconds.
    if (m_fallbacks.size() >= kMostFallbacks)
        m_fallbacks.clear();
    const auto [found, isNew] = m_fallbacks.try_emplace(code + (emoji ? kAsEmoji : 0) + (bold ? kInBold : 0));
    if (!isNew)
        return found->second;
    std::optional<SystemFace> system = emoji ? m_system.faceFor(code, true) : std::nullopt;
    TTF_Font* const fallback = measuringFace(kFallback);
    if (!system && !(fallback && TTF_GlyphIsProvided32(fallback, code)))
        system = m_system.faceFor(code, false, bold);
    if (!system)
        return found->second = kFallback;
    const std::string name =
        fmt::format("{}#{}{}", system->file, system->index, system->emboldened ? "#emboldened" : "");
    m_systemFaces.try_emplace(name, *system);
    // A face that fontconfig lists but that won't open leaves the fallback's box, as where there is none.
    return found->second = measuringFace(name) ? name : kFallback;
}

std::vector<Fonts::Run> Fonts::runs(const std::string& font, const std::string& line) {
    const bool bold = isBold(font);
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
            !emoji && main && TTF_GlyphIsProvided32(main, code) ? font : fallbackFor(code, emoji, bold);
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

std::vector<std::string> Fonts::emojiIn(const std::string& text) {
    std::vector<std::string> all;
    char32_t last = 0;
    for (const std::string& character : characters(text)) {
        const char32_t code = utf8::unchecked::peek_next(character.begin());
        // A flag is two regional indicators.
        const bool pairsAFlag = isRegionalIndicator(code) && isRegionalIndicator(last) &&
                                utf8::distance(all.back().begin(), all.back().end()) == 1;
        if (all.empty() || !(joinsTheOneBefore(code) || last == kZeroWidthJoiner || pairsAFlag))
            all.emplace_back();
        all.back() += character;
        last = code;
    }
    return all;
}

int Fonts::emojiWidth(const std::string& font, const std::string& emoji) {
    const std::string key = font + '|' + emoji;
    if (const auto found = m_emojiWidths.find(key); found != m_emojiWidths.end())
        return found->second;
    // An emoji may carry any number of marks.
    if (m_emojiWidthBytes + key.size() + kEntryBytes > kMostEmojiWidthBytes) {
        m_emojiWidths.clear();
        m_emojiWidthBytes = 0;
    }
    int width = 0;
    TTF_Font* const measuring = measuringFace(font);
    if (!measuring || TTF_SizeUTF8(measuring, emoji.c_str(), &width, nullptr) != 0)
        width = 0;
    m_emojiWidthBytes += key.size() + kEntryBytes;
    return m_emojiWidths[key] = width;
}

std::optional<Image> Fonts::drawEmoji(const Run& run, float growth, int width) {
    TTF_Font* const fixed = shaping(measuringFace(run.font), run.script, run.rightToLeft);
    if (!fixed)
        return {};
    std::vector<std::pair<const Image*, int>> placed;
    bool drewAny = false;
    int height = 1;
    float x = 0;
    std::vector<std::string> emojis = emojiIn(run.text);
    // Emoji among right-to-left letters read that way too.
    if (run.rightToLeft)
        std::ranges::reverse(emojis);
    for (const std::string& emoji : emojis) {
        const std::string key = fmt::format("{}|{}|{}", run.font, growth, emoji);
        auto found = m_emojiByKey.find(key);
        if (found != m_emojiByKey.end()) {
            m_emoji.splice(m_emoji.begin(), m_emoji, found->second);
        } else if (auto image = Image::adopt(TTF_RenderUTF8_Blended(fixed, emoji.c_str(), {255, 255, 255, 255}))) {
            drewAny = true;
            const int itsHeight = std::max<int>(1, std::lround(image->height() * growth));
            const int itsWidth = std::max<int>(1, std::lround(image->width() * growth));
            m_emoji.push_front({key, shrunk(std::move(*image), itsWidth, itsHeight)});
            m_emojiBytes += static_cast<std::size_t>(itsWidth) * itsHeight * 4 + key.size() + kEntryBytes;
            found = m_emojiByKey.emplace(key, m_emoji.begin()).first;
        }
        if (found != m_emojiByKey.end()) {
            placed.emplace_back(&m_emoji.front().picture, static_cast<int>(std::lround(x)));
            height = std::max(height, m_emoji.front().picture.height());
        }
        x += static_cast<float>(emojiWidth(run.font, emoji)) * growth;
    }
    // Its glyphs were drawn at their full size, which the face would keep.
    if (drewAny)
        TTF_SetFontSizeDPI(fixed, kMeasuringQuarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
    Image line(width, height);
    for (const auto& [picture, at] : placed)
        place(*picture, line, at);
    keepWithinBytes();
    return line;
}

float Fonts::width(const Run& run, float size) {
    if (run.fixedSizes) {
        int width = 0;
        for (const std::string& emoji : emojiIn(run.text))
            width += emojiWidth(run.font, emoji);
        return static_cast<float>(width) * run.scale * size / kMeasuringSize;
    }
    int width = 0;
    TTF_Font* const measuring = shaping(measuringFace(run.font), run.script, run.rightToLeft);
    if (!measuring || TTF_SizeUTF8(measuring, run.text.c_str(), &width, nullptr) != 0)
        return 0;
    return width * run.scale * size / kMeasuringSize;
}

float Fonts::width(const std::string& font, float size, const std::string& line) {
    beginCall();
    float total = 0;
    for (const Run& run : runs(font, line))
        total += width(run, size);
    return total;
}

float Fonts::caretAt(const std::string& font, float size, const std::string& line, std::size_t byte) {
    beginCall();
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
    beginCall();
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
    beginCall();
    TTF_Font* const measuring = measuringFace(font);
    return std::round(measuring ? TTF_FontHeight(measuring) * size / kMeasuringSize : size);
}

float Fonts::ascent(const std::string& font, float size) {
    beginCall();
    TTF_Font* const measuring = measuringFace(font);
    return measuring ? TTF_FontAscent(measuring) * size / kMeasuringSize : size;
}

std::vector<Fonts::Piece> Fonts::rasterise(const std::string& font, float size, float outline, float pixelsPerPoint,
                                           const std::string& line) {
    beginCall();
    const std::string key = fmt::format("{}|{}|{}|{}|{}", font, size, outline, pixelsPerPoint, line);
    if (const auto found = m_recentByKey.find(key); found != m_recentByKey.end()) {
        m_recent.splice(m_recent.begin(), m_recent, found->second);
    } else {
        RecentLine drawn{key, draw(font, size, outline, pixelsPerPoint, line)};
        drawn.bytes = key.size() + kEntryBytes;
        for (const Piece& piece : drawn.pieces)
            drawn.bytes += bytesOf(*piece.texture);
        m_recentBytes += drawn.bytes;
        m_recent.push_front(std::move(drawn));
        m_recentByKey[key] = m_recent.begin();
        keepWithinBytes();
    }
    return m_recent.front().pieces;
}

void Fonts::keepWithinBytes() {
    // The newest of each stays, being in use.
    while (m_recent.size() > 1 && (m_recent.size() > kMostRecentLines || m_recentBytes > kMostRecentBytes)) {
        m_recentBytes -= m_recent.back().bytes;
        m_recentByKey.erase(m_recent.back().key);
        m_recent.pop_back();
    }
    while (m_emoji.size() > 1 && m_emojiBytes > kMostEmojiBytes) {
        const Emoji& oldest = m_emoji.back();
        m_emojiBytes -= static_cast<std::size_t>(oldest.picture.width()) * oldest.picture.height() * 4 +
                        oldest.key.size() + kEntryBytes;
        m_emojiByKey.erase(oldest.key);
        m_emoji.pop_back();
    }
}

std::size_t Fonts::heldBytes() const {
    std::size_t bytes = m_recentBytes + m_emojiBytes + m_emojiWidthBytes;
    for (const auto& [code, name] : m_fallbacks)
        bytes += sizeof(code) + name.size() + kEntryBytes;
    return bytes;
}

std::size_t Fonts::mappedFileBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, mapped] : m_systemFiles)
        bytes += mapped->bytes().size();
    return bytes;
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
            TTF_Font* const fixed = measuringFace(run.font);
            const float growth = run.scale * quarterPixels / 4 / kMeasuringSize;
            const int width = std::max<int>(1, std::lround(runWidth * pixelsPerPoint));
            auto image = fixed && fitsATexture && outlinePixels == 0 ? drawEmoji(run, growth, width) : std::nullopt;
            if (image) {
                const Vec2 corner(std::round(x * pixelsPerPoint), std::round(TTF_FontAscent(fixed) * growth));
                pieces.push_back(
                    {makeRef<Texture>(std::move(*image), pixelsPerPoint), corner / pixelsPerPoint, run.ownColours});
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
