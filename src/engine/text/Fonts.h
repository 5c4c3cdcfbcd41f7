#pragma once

#include "engine/core/Shared.h"
#include "engine/render/Texture.h"

#include <list>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

/// Measures and rasterises single lines of text. Glyphs that a font lacks come from the fallback font. A name that is
/// no ".ttf" file stands for the default font.
class Fonts {
public:
    static constexpr const char* kDefault = "fonts/default.ttf";
    static constexpr const char* kBold = "fonts/bold.ttf";
    static constexpr const char* kFallback = "fonts/fallback.ttf";

    /// A stretch of a line in one font, in white.
    struct Piece {
        RefPtr<Texture> texture;
        /// Of its top left corner from the start of the baseline, in points.
        Vec2 offset;
    };

    Fonts();
    ~Fonts();

    /// These are in points, and the same whatever the window's size.
    float width(const std::string& font, float size, const std::string& line);
    float lineHeight(const std::string& font, float size);
    float ascent(const std::string& font, float size);

    /// With an outline width, the pieces are the outline alone.
    std::vector<Piece> rasterise(const std::string& font, float size, float outline, float pixelsPerPoint,
                                 const std::string& line);

private:
    struct Run {
        std::string font;
        std::string text;
    };
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    using Recent = std::list<std::pair<std::string, std::vector<Piece>>>;

    _TTF_Font* face(const std::string& font, int quarterPixels, int outline = 0);
    _TTF_Font* measuringFace(const std::string& font);
    std::vector<Run> runs(const std::string& font, const std::string& line);
    std::vector<Piece> draw(const std::string& font, float size, float outline, float pixelsPerPoint,
                            const std::string& line);

    std::map<std::string, std::optional<std::string>> m_files;
    std::map<std::tuple<std::string, int, int>, Face> m_faces;
    Recent m_recent;
    std::map<std::string, Recent::iterator> m_recentByKey;
};

inline Fonts& fonts() {
    return shared<Fonts>();
}

/// The characters of a UTF-8 text, each as a string. Bytes that are not UTF-8 become U+FFFD.
std::vector<std::string> characters(std::string_view text);

} // namespace engine
