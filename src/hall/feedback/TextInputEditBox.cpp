/*
 * Lays a wrapped hint label over a multiline edit box and shows it only while the box is empty and
 * not being edited.
 */
#include "hall/feedback/TextInputEditBox.h"

#include "app/Tr.h"
#include "ui/widgets/Makers.h"

using namespace engine;

bool TextInputEditBox::init(Size size, const std::string& background, const Rect& insets) {
    constexpr float kPadding = 16;
    constexpr int kLongestMessage = 200;
    Layout::init(size);
    m_hints = trList("help.feed_back_page_default_text");

    m_editBox = add(create<EditBox>(size, background, insets), {.anchor = anchor::bottomLeft, .name = "message"});
    m_editBox->setTextStyle({.font = localFont(), .size = 24}, {12, 12, 12});
    m_editBox->setMultiline(true);
    m_editBox->setPadding(kPadding);
    m_editBox->setMaxLength(kLongestMessage);
    // Every edit event checks the hint again, so it goes when editing starts and returns if the
    // box is left empty.
    m_editBox->setOnEdit([this](TextField::Edit) { showHint(); });

    m_hint = add(makeWrappedLabel("", 24, {169, 151, 129}, size.width - 2 * kPadding),
                 {.at = {kPadding, size.height - kPadding}, .anchor = anchor::topLeft, .name = "SHOW"});
    return true;
}

void TextInputEditBox::SetPlaceHoldStringId(int kind) {
    // The check also guards the index: with three hints, kinds 1 to 3 read entries 0 to 2.
    if (kind < 1 || kind > std::ssize(m_hints))
        return;
    m_hint->setText(m_hints[kind - 1]);
    m_editBox->setText("");
    // Called directly, so the hint doesn't depend on an edit event for a change made in code.
    showHint();
}

void TextInputEditBox::showHint() {
    m_hint->setVisible(!m_editBox->isEditing() && m_editBox->text().empty());
}
