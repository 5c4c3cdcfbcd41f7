#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float size = 24;
    /// With a width the text wraps. With a height too, lines that do not fit are left out.
    Size box;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Lines break between any two characters, not just at spaces.
    bool breakAnywhere = false;
    /// When above 0, a text without a box is set smaller if that keeps it within this width.
    float fitWidth = 0;
    /// Points added between lines.
    float lineSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor = colors::black;
    /// A copy behind the text; none while its colour is clear.
    Color shadowColor = colors::clear;
    Vec2 shadowOffset{0, -1.5};

    bool operator==(const TextStyle&) const = default;
};

/// Text in a font, in the node's colour. Its size is right as soon as anything changes.
class Label : public Node {
public:
    Label() { setAnchor(anchor::center); }

    bool init(std::string text = {}, TextStyle style = {}, Color color = colors::white);
    bool init(std::string text, std::string font, float size, Color color = colors::white);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const TextStyle& style() const { return m_style; }
    void setStyle(TextStyle style);
    float fontSize() const { return m_style.size; }
    void setFontSize(float size);
    void setBox(Size box);
    void setAlign(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);

    /// After wrapping, whether they fit the box or not. An empty text has none.
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    const std::string& line(int index) const { return m_lines.at(index).text; }
    float lineHeight() const { return m_lineHeight; }
    /// Where a caret before that byte of the line stands, from the line's left end.
    float caretAt(int line, std::size_t byte) const;
    /// The part of the node's box that the shown lines take, in its own space; all of it for an empty text.
    Rect inkBox() const;

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override { return create<Label>(m_text, m_style); }

private:
    struct Line {
        std::string text;
        /// The text as it is laid out: in the direction of its paragraph, which a line cut from it may not have.
        std::string laidOut;
        float width;
        std::vector<Fonts::Piece> fill;
        std::vector<Fonts::Piece> outline;
    };

    void layOut();
    void wrap(const std::string& paragraph);
    void addLine(std::string text, bool rightToLeft);
    float measure(const std::string& text) const;
    int shownLineCount() const;
    /// Pieces in their own colours are drawn in `ownColours`, where given, rather than in `color`: a shadow is of
    /// their shape alone.
    void drawLines(DrawList& list, Paint paint, Color color, Vec2 offset, std::vector<Fonts::Piece> Line::*pieces,
                   std::optional<Color> ownColours = {});

    std::string m_text;
    TextStyle m_style;
    float m_usedSize = 0;
    float m_lineHeight = 0;
    float m_ascent = 0;
    std::vector<Line> m_lines;
    float m_rasterisedAt = 0;
};

} // namespace engine
