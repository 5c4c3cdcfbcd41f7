/*
 * Holds the text as a list of characters with a caret index into it, and rebuilds what is seen
 * from these after a change. Keys and typed text reach the list through the focus: beginEditing()
 * takes it and remembers the text, and losing it ends the editing. refresh() writes the visible
 * text into the label, then measures the caret in that label and slides both inside a clipped
 * window. Changes made by the player pass through changed(), which decides whether the handler
 * hears of them now or at the end.
 */
#include "engine/widgets/TextField.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Input.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kEditBoxPadding = 10;
// Bounds the work of a careless paste into a field without a limit of its own.
constexpr std::size_t kMostCharacters = 2000;

} // namespace

bool TextField::init(Size size, TextStyle style, Color color) {
    // The parts must exist before the size is set, since a resize calls refresh(), which uses them
    // all.
    m_window = addPart(create<Node>());
    m_window->setClip(Clip::Rectangle);
    m_placeholder = m_window->add(create<Label>(), {.anchor = anchor::topLeft});
    m_label = m_window->add(create<Label>(), {.anchor = anchor::topLeft});
    m_caret = m_window->add(create<ColorLayer>(), {.anchor = anchor::topLeft, .hidden = true});
    setAnchor(anchor::center);
    setTouchEnabled(true);
    setSize(size);
    setTextStyle(std::move(style), color);
    return true;
}

std::string TextField::text() const {
    return std::accumulate(m_characters.begin(), m_characters.end(), std::string());
}

void TextField::setText(const std::string& text) {
    m_characters = characters(text);
    m_caretIndex = m_characters.size();
    refresh();
}

void TextField::setPlaceholder(std::string text, Color color) {
    m_placeholder->init(std::move(text), m_label->style(), color);
    refresh();
}

void TextField::setTextStyle(TextStyle style, Color color) {
    m_label->init("", std::move(style), color);
    m_caret->init(color);
    refresh();
}

void TextField::setMasked(bool masked) {
    m_masked = masked;
    refresh();
}

void TextField::setMultiline(bool multiline) {
    m_multiline = multiline;
    refresh();
}

void TextField::setPadding(float padding) {
    m_padding = padding;
    refresh();
}

bool TextField::isEditing() const {
    return input().focus() == this;
}

void TextField::beginEditing() {
    if (isEditing())
        return;
    // The focus comes first, because refresh() shows the caret only while this field has it.
    input().setFocus(this);
    m_textBeforeEditing = text();
    m_caretIndex = m_characters.size();
    refresh();
    notify(m_onEdit, Edit::Began);
}

void TextField::endEditing() {
    if (isEditing())
        input().setFocus(nullptr);
}

void TextField::onFocusLost() {
    refresh();
    // A field that reports on commit compares with the text from the start, so typing a letter and
    // erasing it again reports no change.
    if (reportsOnCommit() && text() != m_textBeforeEditing)
        notify(m_onEdit, Edit::Changed);
    notify(m_onEdit, Edit::Ended);
}

void TextField::onKeyPressed(KeyEvent& event) {
    switch (event.key) {
    case Key::Back:
        // The earlier text is put back before the focus goes, so onFocusLost() finds nothing to
        // report as a change.
        if (text() != m_textBeforeEditing) {
            setText(m_textBeforeEditing);
            changed();
        }
        endEditing();
        return notify(m_onEdit, Edit::Cancelled);
    case Key::Enter:
        endEditing();
        return notify(m_onEdit, Edit::Entered);
    case Key::Backspace:
        // The caret steps back first, then the character now at it goes; at index 0 nothing
        // happens.
        return m_caretIndex > 0 ? erase(--m_caretIndex) : void();
    case Key::Delete:
        return erase(m_caretIndex);
    case Key::Left:
        // Subtracts 1 or 0, so the unsigned index cannot wrap below zero.
        m_caretIndex -= m_caretIndex > 0;
        break;
    case Key::Right:
        m_caretIndex += m_caretIndex < m_characters.size();
        break;
    case Key::Home:
        m_caretIndex = 0;
        break;
    case Key::End:
        m_caretIndex = m_characters.size();
        break;
    }
    refresh();
}

void TextField::onTextTyped(const std::string& text) {
    const std::size_t limit = m_maxLength > 0 ? m_maxLength : kMostCharacters;
    const std::size_t before = m_characters.size();
    // Characters are judged one by one: a digits-only field with room for one more takes the 1
    // from a pasted "x12", skips the x and drops the 2. Line breaks are control characters and are
    // left out, in a multiline field too.
    for (const std::string& character : characters(text)) {
        const unsigned char first = character[0];
        if (m_characters.size() < limit && (m_digitsOnly ? std::isdigit(first) : !std::iscntrl(first)))
            m_characters.insert(m_characters.begin() + m_caretIndex++, character);
    }
    // The length tells whether anything got in, so refused input does not report a change.
    if (m_characters.size() != before)
        changed();
}

void TextField::erase(std::size_t index) {
    if (index >= m_characters.size())
        return;
    m_characters.erase(m_characters.begin() + index);
    changed();
}

void TextField::changed() {
    refresh();
    if (!reportsOnCommit())
        notify(m_onEdit, Edit::Changed);
}

std::string TextField::shownUpTo(std::size_t count) const {
    std::string shown;
    for (std::size_t i = 0; i < count; ++i)
        shown += m_masked ? "\u2022" : m_characters[i];
    return shown;
}

Vec2 TextField::caretOffset() const {
    const std::string& shown = m_label->text();
    // A position in bytes of the shown text, not in characters: a masked character counts with the
    // bytes of its dot.
    const std::size_t caret = shownUpTo(m_caretIndex).size();
    // Wrapping drops the spaces at a line's end, so each line is looked up in the text.
    int row = 0;
    std::size_t rowStart = 0;
    // With "hello world" wrapped after "hello" and the caret at 8, "world" is found at 6, so the
    // caret is in row 1, 2 bytes in.
    for (int next = 1; next < m_label->lineCount(); ++next) {
        const std::size_t start = shown.find(m_label->line(next), rowStart + m_label->line(row).size());
        if (start > caret)
            break;
        row = next;
        rowStart = start;
    }
    const float x = m_label->lineCount() > 0 ? m_label->caretAt(row, caret - rowStart) : 0;
    // Spaces dropped at a line's end could put the caret outside the box, so a multiline field
    // holds it at the edge.
    return {m_multiline ? std::min(x, m_label->style().box.width) : x, -row * m_label->lineHeight()};
}

void TextField::refresh() {
    const float verticalPadding = m_multiline ? m_padding : 0;
    const Size window = size() - Size(m_padding, verticalPadding) * 2;
    m_window->setPosition({m_padding, verticalPadding});
    m_window->setSize(window);

    TextStyle style = m_label->style();
    // The wrap width leaves room for the caret after a full line; a width of 0 keeps a single line
    // unwrapped.
    style.box = {m_multiline ? window.width - kCaretWidth : 0, 0};
    m_label->init(shownUpTo(m_characters.size()), style, m_label->color());
    style.fitWidth = window.width;
    m_placeholder->setStyle(style);
    m_placeholder->setVisible(m_characters.empty());

    // The text slides just so far that the caret stays in view.
    const float lineHeight = m_label->lineHeight();
    const Vec2 caret = isEditing() ? caretOffset() : Vec2();
    const Vec2 home(0, m_multiline ? window.height : (window.height + lineHeight) / 2);
    // In a window 100 wide a caret at 130 moves the text to -32, which puts the caret at 98 with
    // its 2 points just inside. When the field is not being edited the caret counts as zero, and
    // the text returns to its start.
    const Vec2 start(std::min(0.f, window.width - kCaretWidth - caret.x),
                     m_multiline ? std::max(home.y, lineHeight - caret.y) : home.y);
    m_placeholder->setPosition(home);
    m_label->setPosition(start);
    m_caret->setSize({kCaretWidth, lineHeight});
    m_caret->setPosition(start + caret);
    // Restarting the blink on each refresh keeps the caret visible right after a key.
    m_caret->stopAllActions();
    m_caret->setVisible(isEditing());
    if (isEditing())
        m_caret->run(act::forever(
            act::sequence(act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds), act::show())));
}

bool EditBox::init(Size size, const std::string& background, const Rect& insets) {
    TextField::init(size);
    setBackground(background, insets);
    setPadding(kEditBoxPadding);
    return true;
}

} // namespace engine
