/*
 * Sets one line of text from the glyph rectangles of a shared font sheet. Each setter stores its
 * value and runs the layout again, which fixes every glyph's place and the node's size. Drawing
 * then only crops the sheet at those places.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/core/Problems.h"
#include "engine/layout/AssetJson.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/text/Fonts.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect rect;
        float advance;
    };

    std::string file;
    Frame sheet;
    float lineHeight = 0;
    std::map<std::string, Glyph> glyphs;

    BitmapFont(std::string fontFile, const Json& json)
        : file(std::move(fontFile)), sheet(picture(textOf(json["picture"]))), lineHeight(numberOf(json["lineHeight"])) {
        for (const auto& [character, glyph] : json["glyphs"].members())
            glyphs[character] = {rectOf(glyph["rect"]), numberOf(glyph["advance"])};
    }
};

bool BitmapLabel::init(std::string text, const std::string& fontFile) {
    // Assigned directly, so that the text is laid out once, by `setFont`.
    m_text = std::move(text);
    setFont(fontFile);
    return true;
}

void BitmapLabel::setText(std::string text) {
    m_text = std::move(text);
    layOut();
}

void BitmapLabel::setFont(const std::string& fontFile) {
    m_font = fontFile.empty() ? nullptr : shared<AssetCache<BitmapFont>>().get(fontFile);
    layOut();
}

void BitmapLabel::setLetterSpacing(float spacing) {
    m_letterSpacing = spacing;
    layOut();
}

void BitmapLabel::layOut() {
    m_glyphs.clear();
    if (!m_font)
        return setSize({});
    float x = 0;
    for (const std::string& character : characters(m_text)) {
        const auto found = m_font->glyphs.find(character);
        if (found == m_font->glyphs.end()) {
            reportProblem("no \"" + character + "\" in the font \"" + m_font->file + '"');
            continue;
        }
        const auto& [rect, advance] = found->second;
        // Spacing goes before each placed glyph but the first, so a character left out adds none.
        x += m_glyphs.empty() ? 0 : m_letterSpacing;
        // Centred in its advance: with spacing 2, advances 10 and 12 and widths 8 and 14, the
        // glyphs stand at 1 and 11, and the line is 24 wide.
        m_glyphs.push_back({rect, x + (advance - rect.width) / 2});
        x += advance;
    }
    setSize({x, m_font->lineHeight});
}

void BitmapLabel::draw(DrawList& list, const Paint& paint) {
    for (const PlacedGlyph& glyph : m_glyphs)
        list.picture(paint, m_font->sheet.cropped(glyph.source), {{glyph.x, 0}, glyph.source.size()});
}

Node* BitmapLabel::cloneAlone() const {
    auto* copy = create<BitmapLabel>();
    copy->m_font = m_font;
    copy->m_letterSpacing = m_letterSpacing;
    // Comes last, since it lays out with the font and spacing set above.
    copy->setText(m_text);
    return copy;
}

} // namespace engine
