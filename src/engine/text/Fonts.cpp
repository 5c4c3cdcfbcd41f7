#include "engine/text/Fonts.h"

#include "engine/core/Problems.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <utf8.h>

namespace engine {
namespace {

// Measured large and scaled down, so that rounding to pixels plays no part.
constexpr int kMeasuringSize = 128;
constexpr std::size_t kMostRecentLines = 256;
constexpr std::size_t kMostFaces = 96;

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
    const std::string file = font.ends_with(".ttf") ? font : kDefault;
    const auto key = std::tuple(file, quarterPixels, outline);
    if (const auto found = m_faces.find(key); found != m_faces.end())
        return found->second.get();
    if (m_faces.size() >= kMostFaces)
        std::erase_if(m_faces, [](const auto& entry) { return std::get<1>(entry.first) != 4 * kMeasuringSize; });

    if (!m_files.contains(file))
        m_files[file] = files().read(file);
    const std::optional<std::string>& bytes = m_files[file];
    constexpr unsigned kQuarterPixelDpi = 72 / 4;
    TTF_Font* opened = !bytes || bytes->empty()
                           ? nullptr
                           : TTF_OpenFontDPIRW(SDL_RWFromConstMem(bytes->data(), bytes->size()), SDL_TRUE,
                                               quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
    if (opened) {
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(opened, outline);
    } else if (bytes) {
        reportProblem("damaged font \"" + file + '"');
    }
    return m_faces.emplace(key, Face(opened, TTF_CloseFont)).first->second.get();
}

TTF_Font* Fonts::measuringFace(const std::string& font) {
    return face(font, 4 * kMeasuringSize);
}

std::vector<Fonts::Run> Fonts::runs(const std::string& font, const std::string& line) {
    TTF_Font* const main = measuringFace(font);
    std::vector<Run> result;
    for (const std::string& character : characters(line)) {
        const char32_t code = utf8::unchecked::peek_next(character.begin());
        if (code < ' ')
            continue;
        const std::string provider = main && TTF_GlyphIsProvided32(main, code) ? font : kFallback;
        if (result.empty() || result.back().font != provider)
            result.push_back({provider});
        result.back().text += character;
    }
    return result;
}

float Fonts::width(const std::string& font, float size, const std::string& line) {
    int total = 0;
    for (const Run& run : runs(font, line))
        if (int width = 0;
            measuringFace(run.font) && TTF_SizeUTF8(measuringFace(run.font), run.text.c_str(), &width, nullptr) == 0)
            total += width;
    return total * size / kMeasuringSize;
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
        const float runWidth = width(run.font, size, run.text);
        TTF_Font* const plain = face(run.font, quarterPixels);
        const bool fitsATexture = runWidth * pixelsPerPoint < Image::kLongestSide;
        if (plain && fitsATexture) {
            const Vec2 corner(std::round(x * pixelsPerPoint) - outlinePixels, TTF_FontAscent(plain) + outlinePixels);
            if (auto image = Image::adopt(TTF_RenderUTF8_Blended(face(run.font, quarterPixels, outlinePixels),
                                                                 run.text.c_str(), {255, 255, 255, 255})))
                pieces.push_back({makeRef<Texture>(std::move(*image), pixelsPerPoint), corner / pixelsPerPoint});
        }
        x += runWidth;
    }
    return pieces;
}

} // namespace engine
