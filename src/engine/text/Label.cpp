/*
 * Breaks a text into measured lines and draws them. A change to the text, font size or box runs
 * layOut, which wraps each paragraph, may shrink the result and sets the node's size. Glyph
 * pictures wait until draw, which makes them for the lines that fit and keeps them until the
 * layout or the pixel density changes. Heights count upwards, so the first line stands highest and
 * each later baseline has a smaller value.
 */
#include "engine/text/Label.h"

#include "engine/render/DrawList.h"
#include "engine/text/Bidi.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// The alignments count 0, 1, 2 from the left or the top.
float shareOfSlack(auto alignment) {
    // The float divisor gives 0, 0.5 and 1; dividing whole numbers would turn the centre's share
    // into 0.
    return static_cast<int>(alignment) / 2.f;
}

std::string withoutTrailingSpaces(std::string text) {
    // For a text of spaces alone the search gives npos, and npos + 1 wraps round to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

bool Label::init(std::string text, TextStyle style, Color color) {
    m_text = std::move(text);
    m_style = std::move(style);
    setColor(color);
    setOpacity(color.a);
    layOut();
    return true;
}

bool Label::init(std::string text, std::string font, float size, Color color) {
    return init(std::move(text), {.font = std::move(font), .size = size}, color);
}

void Label::setText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    m_style = std::move(style);
    layOut();
}

void Label::setFontSize(float size) {
    m_style.size = size;
    layOut();
}

void Label::setBox(Size box) {
    m_style.box = box;
    layOut();
}

// Needs no new layout, since the alignments are read only by drawLines and inkBox, each time they
// run.
void Label::setAlign(Align align, VerticalAlign verticalAlign) {
    m_style.align = align;
    m_style.verticalAlign = verticalAlign;
}

void Label::layOut() {
    // Wrapping measures at m_usedSize, so the full size must be back before it starts, or an
    // earlier shrink would persist.
    m_usedSize = m_style.size;
    m_rasterisedAt = 0;
    m_lines.clear();
    // An empty text gives no line, "a\n" gives one, and "a\n\nb" gives three, the middle one
    // empty.
    std::istringstream paragraphs(m_text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);)
        wrap(paragraph);

    float widest = 0;
    for (const Line& line : m_lines)
        widest = std::max(widest, line.width);
    const Size box = m_style.box;
    if (box.width <= 0 && m_style.fitWidth > 0 && widest > m_style.fitWidth) {
        // The widths are scaled along instead of being measured again: a text 300 wide with a
        // fitWidth of 200 goes from size 24 to 16.
        const float factor = m_style.fitWidth / widest;
        m_usedSize *= factor;
        for (Line& line : m_lines)
            line.width *= factor;
        widest = m_style.fitWidth;
    }

    m_lineHeight = fonts().lineHeight(m_style.font, m_usedSize) + m_style.lineSpacing;
    // Half of the spacing goes above a line's glyphs, the other half stays below them.
    m_ascent = fonts().ascent(m_style.font, m_usedSize) + m_style.lineSpacing / 2;
    setSize({box.width > 0 ? box.width : std::ceil(widest), box.height > 0 ? box.height : m_lineHeight * lineCount()});
}

void Label::wrap(const std::string& paragraph) {
    const float limit = m_style.box.width;
    // Each line reads in its paragraph's direction, whatever its own first letter.
    const bool rightToLeft = bidi::readsRightToLeft(paragraph);
    if (limit <= 0 || measure(paragraph) <= limit)
        return addLine(paragraph, rightToLeft);

    std::string line;
    const auto fits = [&](const std::string& more) {
        // Spaces at the end do not count against the limit, because endLine cuts them off.
        return measure(bidi::inDirection(rightToLeft, withoutTrailingSpaces(line + more))) <= limit;
    };
    const auto endLine = [&] {
        if (!line.empty())
            addLine(withoutTrailingSpaces(std::exchange(line, {})), rightToLeft);
    };
    for (std::size_t start = 0, end; start < paragraph.size(); start = end) {
        // A word takes along the spaces after it: "Go  on now" gives "Go  ", "on " and "now".
        // After the last word the searches give npos, which min turns into the paragraph's end.
        end = std::min(paragraph.find_first_not_of(' ', paragraph.find(' ', start)), paragraph.size());
        const std::string word = paragraph.substr(start, end - start);
        // A word that would overflow starts a new line. With breakAnywhere it first fills up the
        // current one, character by character.
        if (!m_style.breakAnywhere && !fits(word))
            endLine();
        if (fits(word)) {
            line += word;
            continue;
        }
        for (const std::string& character : characters(word)) {
            // On an empty line endLine does nothing, so a character wider than the limit still
            // gets a line to itself.
            if (character != " " && !fits(character))
                endLine();
            line += character;
        }
    }
    endLine();
}

void Label::addLine(std::string text, bool rightToLeft) {
    std::string laidOut = bidi::inDirection(rightToLeft, text);
    const float width = measure(laidOut);
    m_lines.push_back({std::move(text), std::move(laidOut), width});
}

float Label::measure(const std::string& text) const {
    return fonts().width(m_style.font, m_usedSize, text);
}

float Label::caretAt(int line, std::size_t byte) const {
    const Line& shown = m_lines.at(line);
    // The bytes that laidOut has beyond text are taken to stand in front: with 3 of them, byte 4
    // of the line is byte 7 here.
    return fonts().caretAt(m_style.font, m_usedSize, shown.laidOut, byte + shown.laidOut.size() - shown.text.size());
}

Rect Label::inkBox() const {
    if (m_lines.empty())
        return {{}, size()};
    const auto shown = std::span(m_lines).first(shownLineCount());
    const float widest = std::ranges::max(shown, {}, &Line::width).width;
    const float height = static_cast<float>(shown.size()) * m_lineHeight;
    // In a box 100 high, 60 of centred lines leave 40 over; the top lies at 100 - 40 * 0.5 = 80.
    const float top = this->height() - (this->height() - height) * shareOfSlack(m_style.verticalAlign);
    return {{(width() - widest) * shareOfSlack(m_style.align), top - height}, {widest, height}};
}

int Label::shownLineCount() const {
    // A line's own margins may be cut.
    constexpr float kSlack = 0.2f;
    return std::min(lineCount(), std::max(1, static_cast<int>(height() / m_lineHeight + kSlack)));
}

void Label::draw(DrawList& list, const Paint& paint) {
    const float density = list.pixelsPerPoint();
    const bool outlined = m_style.outlineWidth > 0;
    if (m_lines.empty() || paint.color.a == 0)
        return;
    // Layout resets m_rasterisedAt to 0, which brings new lines through here too. A label skipped
    // above keeps its old value and is rasterised once it can be seen.
    if (std::exchange(m_rasterisedAt, density) != density)
        for (Line& line : std::span(m_lines).first(shownLineCount())) {
            line.fill = fonts().rasterise(m_style.font, m_usedSize, 0, density, line.laidOut);
            if (outlined)
                line.outline = fonts().rasterise(m_style.font, m_usedSize, m_style.outlineWidth, density, line.laidOut);
        }

    const Color fading = colors::white.withAlpha(paint.color.a);
    if (m_style.shadowColor.a > 0)
        drawLines(list, paint, m_style.shadowColor * fading, m_style.shadowOffset,
                  outlined ? &Line::outline : &Line::fill);
    if (outlined)
        drawLines(list, paint, m_style.outlineColor * fading, {}, &Line::outline);
    // The fill comes last, to lie over outline and shadow. Pieces with their own colours get white
    // with the label's opacity, so the text colour does not tint them.
    drawLines(list, paint, paint.color, {}, &Line::fill, fading);
}

void Label::drawLines(DrawList& list, Paint paint, Color color, Vec2 offset, std::vector<Fonts::Piece> Line::*pieces,
                      std::optional<Color> ownColours) {
    const Transform own = paint.transform;
    const float density = list.pixelsPerPoint();
    const int count = shownLineCount();
    float baseline = height() - (height() - count * m_lineHeight) * shareOfSlack(m_style.verticalAlign) - m_ascent;
    for (const Line& line : std::span(m_lines).first(count)) {
        const Vec2 start = Vec2((width() - line.width) * shareOfSlack(m_style.align), baseline) + offset;
        paint.transform = own * Transform{1, 0, 0, 1, start.x, start.y};
        // Starting on a whole pixel keeps the glyphs sharp.
        paint.transform.tx = std::round(paint.transform.tx * density) / density;
        // At 2 pixels per point, 10.3 becomes 20.6, then 21, and so 10.5.
        paint.transform.ty = std::round(paint.transform.ty * density) / density;
        for (const Fonts::Piece& piece : line.*pieces) {
            const Size size = piece.texture->size();
            paint.color = piece.ownColours && ownColours ? *ownColours : color;
            // A piece's offset is its top left corner, while the rectangle starts at the bottom
            // left.
            list.picture(paint, piece.texture.get(), {piece.offset - Vec2(0, size.height), size});
        }
        baseline -= m_lineHeight;
    }
}

} // namespace engine
