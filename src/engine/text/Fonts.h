#pragma once

#include "engine/core/Shared.h"
#include "engine/render/Texture.h"
#include "engine/text/SystemFonts.h"

#include <list>
#include <map>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

/// Measures and rasterises single lines of text. Glyphs that a font lacks come from the fallback font, and those that
/// it lacks too from a face among the system's fonts; emoji come from a colour face where the system has one. Each
/// stretch of a line is measured with the face that draws it. A line that mixes right-to-left and left-to-right text
/// is set in the order in which it reads. A name that is no ".ttf" file stands for the default font.
class Fonts {
public:
    static constexpr const char* kDefault = "fonts/default.ttf";
    static constexpr const char* kBold = "fonts/bold.ttf";
    static constexpr const char* kFallback = "fonts/fallback.ttf";

    /// A stretch of a line in one font, in white, or in its own colours.
    struct Piece {
        RefPtr<Texture> texture;
        /// Of its top left corner from the start of the baseline, in points.
        Vec2 offset;
        bool ownColours = false;
    };

    Fonts();
    ~Fonts();

    /// These are in points, and the same whatever the window's size.
    float width(const std::string& font, float size, const std::string& line);
    float lineHeight(const std::string& font, float size);
    float ascent(const std::string& font, float size);

    /// With an outline width, the pieces are the outline alone, which the stretches in their own colours have not.
    std::vector<Piece> rasterise(const std::string& font, float size, float outline, float pixelsPerPoint,
                                 const std::string& line);

    /// Where a caret stands, from the line's left end, in points, before the character that starts at that byte: at
    /// the edge of the character typed before it that it follows in reading, or before the first.
    float caretAt(const std::string& font, float size, const std::string& line, std::size_t byte);
    /// The characters of the line that the faces chosen to draw them lack, which come out as boxes.
    std::vector<char32_t> missing(const std::string& font, const std::string& line);

private:
    /// A stretch of a line in one face, one script and one direction. The runs of a line come in the order in which
    /// they are drawn, from the left.
    struct Run {
        std::string font;
        std::string text;
        /// As ISO 15924 names it, for the shaping of Arabic letters and Thai marks.
        const char* script;
        bool rightToLeft = false;
        /// Of a face with pictures of fixed sizes alone, which grow by `scale` to the line height of the line's font.
        bool fixedSizes = false;
        float scale = 1;
        bool ownColours = false;
        /// Its embedding level, odd where it runs right to left.
        std::uint8_t level = 0;
        /// The characters of the line that it holds, in typed order: from `first` to before `end`, with those that
        /// show nothing among them.
        std::size_t first = 0, end = 0;
    };
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    using Recent = std::list<std::pair<std::string, std::vector<Piece>>>;

    _TTF_Font* face(const std::string& font, int quarterPixels, int outline = 0);
    _TTF_Font* measuringFace(const std::string& font);
    /// The font that draws the character where the line's font lacks it; a system face by a name of its own.
    const std::string& fallbackFor(char32_t code, bool emoji);
    std::vector<Run> runs(const std::string& font, const std::string& line);
    /// Runs in typed order, put in the order in which they are drawn.
    static std::vector<Run> visually(std::vector<Run> typed, std::size_t characterCount);
    /// In points.
    float width(const Run& run, float size);
    std::vector<Piece> draw(const std::string& font, float size, float outline, float pixelsPerPoint,
                            const std::string& line);

    std::map<std::string, std::optional<std::string>> m_files;
    SystemFonts m_system;
    /// By the name that the runs give them.
    std::map<std::string, SystemFace> m_systemFaces;
    /// The fallbacks found, by character, with `kAsEmoji` added where it is shown as an emoji.
    std::map<char32_t, std::string> m_fallbacks;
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
