#pragma once

#include "engine/core/Shared.h"
#include "engine/render/Texture.h"
#include "engine/storage/MappedFile.h"
#include "engine/text/SystemFonts.h"

#include <list>
#include <map>
#include <memory>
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

    /// What the caches of drawn lines, emoji and measures hold, in bytes; never above `kMostHeldBytes`, whatever the
    /// texts.
    std::size_t heldBytes() const;
    static constexpr std::size_t kMostHeldBytes = 32 << 20;
    /// The bytes of the system's font files that are mapped, of which the system keeps in memory what is read.
    std::size_t mappedFileBytes() const;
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
    struct OpenFace {
        Face face;
        std::uint64_t lastUse = 0;
    };
    struct RecentLine {
        std::string key;
        std::vector<Piece> pieces;
        std::size_t bytes = 0;
    };
    using Recent = std::list<RecentLine>;
    /// A picture of an emoji of a face of fixed sizes, brought to a line's size.
    struct Emoji {
        std::string key;
        Image picture;
    };
    using Emojis = std::list<Emoji>;

    _TTF_Font* face(const std::string& font, int quarterPixels, int outline = 0);
    _TTF_Font* measuringFace(const std::string& font);
    /// Open faces that the current call has not used may be closed to make room for others.
    void beginCall() { m_callBegan = m_faceUses; }
    /// The font that draws the character where the line's font lacks it; a system face by a name of its own. In a
    /// bold line, a bold system face.
    const std::string& fallbackFor(char32_t code, bool emoji, bool bold = false);
    /// Whether the font's own face is a bold one.
    bool isBold(const std::string& font);
    /// Of one emoji, with its modifiers and joined parts, at the face's own size, in its pixels.
    int emojiWidth(const std::string& font, const std::string& emoji);
    /// The emoji of a run of a face of fixed sizes, each with what joins it.
    static std::vector<std::string> emojiIn(const std::string& text);
    /// The run's emoji side by side, each drawn at the face's size once and then kept at the line's.
    std::optional<Image> drawEmoji(const Run& run, float growth, int width);
    void keepWithinBytes();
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
    /// Each read once, and shared by the faces of every size opened from it.
    std::map<std::string, std::unique_ptr<MappedFile>> m_systemFiles;
    /// The fallbacks found, by character, with `kAsEmoji` added where it is shown as an emoji and `kInBold` in bold.
    std::map<char32_t, std::string> m_fallbacks;
    std::map<std::tuple<std::string, int, int>, OpenFace> m_faces;
    std::uint64_t m_faceUses = 0;
    std::uint64_t m_callBegan = 0;
    std::map<std::string, bool> m_bold;
    Recent m_recent;
    std::map<std::string, Recent::iterator> m_recentByKey;
    std::size_t m_recentBytes = 0;
    /// By font and emoji.
    std::map<std::string, int> m_emojiWidths;
    std::size_t m_emojiWidthBytes = 0;
    Emojis m_emoji;
    std::map<std::string, Emojis::iterator> m_emojiByKey;
    std::size_t m_emojiBytes = 0;
};

inline Fonts& fonts() {
    return shared<Fonts>();
}

/// The characters of a UTF-8 text, each as a string. Bytes that are not UTF-8 become U+FFFD.
std::vector<std::string> characters(std::string_view text);

} // namespace engine
