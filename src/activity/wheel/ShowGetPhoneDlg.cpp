/*
 * Lays out a form with a title, a text, two input boxes and a confirm button, and passes what was
 * typed to the confirm callback. init builds the form from the top down, placing each part by the
 * one above it. The close button and the back key both go through m_closeCallback, which destroys
 * the dialog until setCloseCallback replaces it. Confirming does not close the dialog, so whoever
 * sets the confirm callback has to remove it.
 */
#include "activity/wheel/ShowGetPhoneDlg.h"

#include "app/Tr.h"
#include "engine/widgets/TextField.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr Size kDialogSize{572, 420};
constexpr Size kBoxSize{492, 52};
constexpr Size kButtonSize{220, 68};
constexpr float kFontSize = 24;
constexpr int kLongestText = 300;
constexpr int kConfirmTag = 300;

} // namespace

ShowGetPhoneDlg* ShowGetPhoneDlg::create(const std::string& title, const std::string& content, const std::string& hint1,
                                         const std::string& hint2, const std::string& buttonText, int mode1,
                                         int mode2) {
    return engine::create<ShowGetPhoneDlg>(title, content, hint1, hint2, buttonText, mode1, mode2);
}

bool ShowGetPhoneDlg::init(const std::string& title, const std::string& content, const std::string& hint1,
                           const std::string& hint2, const std::string& buttonText, int mode1, int mode2) {
    CommonModelDlg::init(kDialogSize);
    m_close = container->child<ButtonEx>("close");
    m_closeCallback = [this](Node*) { destroy(); };
    // The lambda reads m_closeCallback at the press, so a callback set later still takes effect.
    if (m_close)
        m_close->setCallBack([this](Node* sender) { notify(m_closeCallback, sender); });
    Node* frame = getContainer();
    const float middle = frame->width() / 2;
    const Node* titleLabel = frame->add(engine::create<Label>(title, localFont(), 28, Color{129, 200, 255}),
                                        {.at = {middle, kDialogSize.height - 40}, .z = 11});
    auto* text = makeWrappedLabel(content, kFontSize, ink::body, frame->width() - 50, Align::Center);
    frame->add(text, {.at = {middle, titleLabel->position().y - 40 - text->height() / 2}, .z = 11});
    // A text 60 high has its middle at 380 - 40 - 30 = 310, which puts this box at 310 - 12 - 30 -
    // 26 = 242 and the second at 174. A longer text pushes both down, while the confirm button
    // stays at 46.
    m_box1 = addBox(hint1, mode1, text->position().y - 12 - text->height() / 2 - kBoxSize.height / 2, "wheel_box1");
    m_box2 = addBox(hint2, mode2, m_box1->position().y - 16 - kBoxSize.height, "wheel_box2");

    auto* confirm = engine::create<ButtonEx>("commom_green_btn_1_up.png", "commom_green_btn_1_down.png");
    confirm->setNineSlice({14, 32, 4, 4});
    confirm->setSize(kButtonSize);
    confirm->setTitle(buttonText);
    confirm->title()->setStyle({.font = localFont(), .size = 32});
    confirm->setCallBack([this](Node*) { notify(m_confirmCallback, getBox1String(), getBox2String()); });
    frame->add(confirm,
               {.at = {middle, kButtonSize.height / 2 + 12}, .z = 11, .tag = kConfirmTag, .name = "wheel_confirm"});
    return true;
}

TextField* ShowGetPhoneDlg::addBox(const std::string& hint, int mode, float y, const std::string& name) {
    auto* box = engine::create<TextField>(kBoxSize, TextStyle{.font = localFont(), .size = kFontSize}, ink::body);
    box->setBackground("wheel_of_upoint_input_bg.png", {16, 16, 4, 4});
    box->setPadding(14);
    box->setPlaceholder(hint);
    box->setMaxLength(kLongestText);
    // Any mode other than kPhoneNumber leaves the box open to all characters.
    box->setDigitsOnly(mode == kPhoneNumber);
    return getContainer()->add(
        box, {.at = {getContainer()->width() / 2, y}, .anchor = anchor::center, .z = 11, .name = name});
}

std::string ShowGetPhoneDlg::getBox1String() const {
    return m_box1 ? m_box1->text() : "";
}

std::string ShowGetPhoneDlg::getBox2String() const {
    return m_box2 ? m_box2->text() : "";
}

// Replaces the default that destroys the dialog, so the new callback must see to the closing
// itself. Without a close button the callback is dropped.
void ShowGetPhoneDlg::setCloseCallback(ClickCallback callback) {
    if (m_close)
        m_closeCallback = std::move(callback);
}

void ShowGetPhoneDlg::onKeyReleased(KeyEvent& event) {
    // Marks the event as handled for every key, even when nothing is done with it here.
    event.stopped = true;
    if (event.key == Key::Back && isRunning() && m_close)
        notify(m_closeCallback, this);
}
