/*
 * Extends the invitation code dialog with a second button and an echo of the typed text. The
 * inherited build makes the first button, which init then moves to the right and rewires. Both
 * buttons read their callbacks when pressed, so the setters may be called after init.
 */
#include "activity/rewards/CDKeyInputDlg.h"

#include "app/Tr.h"
#include "engine/widgets/TextField.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{200, 64};
constexpr float kButtonMargin = 32;
constexpr float kButtonY = 10;
constexpr float kEchoInset = 10;

} // namespace

bool CDKeyInputDlg::init(const std::string& title, const std::string& content, const std::string& button1Text,
                         const std::string& button2Text, const std::string& image) {
    if (!build(title, content, button1Text, image))
        return false;
    button1->setSize(kButtonSize);
    button1->setAnchor(anchor::bottomRight);
    button1->setPosition({contentSize.width - kButtonMargin, kButtonY});
    // Sending leaves the dialog open; closing it is up to the opener.
    button1->setCallBack([this] { notify(m_sendCode, m_editBox->text()); });

    const ButtonStyle style{
        .size = kButtonSize,
        .fontSize = 24,
        .skin = {skins::dialog.normal, skins::dialog.pressed, "bt_bg_1_s.png", skins::green.insets}};
    m_button2 =
        contentLayer->add(makeButton(button2Text, style,
                                     [this] {
                                         destroy();
                                         notify(m_button2Callback);
                                     }),
                          {.at = {kButtonMargin, kButtonY}, .anchor = anchor::bottomLeft, .z = 11, .name = "button2"});
    return true;
}

void CDKeyInputDlg::enableButtons(bool enabled) {
    RegisterInvitationCodeInputDlg::enableButtons(enabled);
    // The second button is null until init has added it, after build has returned.
    if (m_button2)
        m_button2->setEnabled(enabled, true);
}

EditBox* CDKeyInputDlg::createEditBox(Size size, const std::string& background) {
    auto* box = create<EditBox>(size, background);
    // Anchored at its right edge, the echo grows leftwards as the text gets longer.
    m_echo = box->add(create<Label>("", TextStyle{.font = localFont(), .size = 24}, Color{234, 227, 202}),
                      {.at = {size.width - kEchoInset, size.height / 2}, .anchor = anchor::right});
    return box;
}

// The text is copied to the echo before the box is emptied, as it would be lost otherwise.
void CDKeyInputDlg::editBoxReturn(EditBox& editBox) {
    if (m_echo)
        m_echo->setText(editBox.text());
    editBox.setText("");
}
