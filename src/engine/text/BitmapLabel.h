#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// One line of text in a font of pictures (".fnt"). A character that the font lacks is reported and left out.
class BitmapLabel : public Node {
public:
    BitmapLabel() { setAnchor(anchor::center); }

    bool init(std::string text = {}, const std::string& fontFile = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setFont(const std::string& fontFile);
    /// Points added between characters.
    void setLetterSpacing(float spacing);

protected:
    void draw(DrawList& list, const Paint& paint) override;
    Node* cloneAlone() const override;

private:
    struct PlacedGlyph {
        Rect source;
        float x;
    };

    void layOut();

    std::string m_text;
    std::shared_ptr<const BitmapFont> m_font;
    float m_letterSpacing = 0;
    std::vector<PlacedGlyph> m_glyphs;
};

} // namespace engine
