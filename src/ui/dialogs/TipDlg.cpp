/*
 * Builds message boxes on two popup bases from one shared template. Each init first calls
 * initMessage, which sets up the popup and fits the text, and then adds one or two buttons to the
 * content layer. Two buttons are kept in button1 and button2, so that enableButtons can switch
 * them; a single button is not kept. TipDlg::makeDlg also puts the box on the scene.
 */
#include "ui/dialogs/TipDlg.h"

using namespace engine;

namespace {

constexpr int kWidgetZ = 20;
constexpr float kButtonX = 32;
constexpr float kButtonY = 22;
constexpr float kTextRise = 43;
constexpr float kSmallestFontSize = 18;

} // namespace

template <class Popup>
void TipDlgBase<Popup>::initMessage(const std::string& title, const std::string& text, Size size) {
    Popup::init(POPUP_TYPE::TitlePlate, size, POPUP_TITLE_TYPE::Standing);
    this->addTitle(title);

    const Size area = this->contentSize;
    Label* label = makeWrappedLabel(text, 32, ink::body, area.width - 44, Align::Center);
    // The text is centred 43 above the middle, so it can reach half the height less 43 either way
    // before it meets the top edge; the 16 keeps 8 free at each end. An area 300 high gives 300 -
    // 86 - 16 = 198.
    const float roomAboveButtons = area.height - 2 * kTextRise - 16;
    // Goes from 32 down to 18 by twos and stops there, so a very long text can still be taller
    // than the room.
    while (label->height() > roomAboveButtons && label->fontSize() > kSmallestFontSize)
        label->setFontSize(label->fontSize() - 2);
    this->contentLayer->add(label, {.at = area.center() + Vec2(0, kTextRise), .z = kWidgetZ, .name = "CONTENT"});
}

template <class Popup>
void TipDlgBase<Popup>::addTwoButtons(const std::string& leftText, const std::string& rightText,
                                      const ButtonStyle& style) {
    button1 = makeButton(leftText, style, this->closeThen(m_button1Callback));
    button2 = makeButton(rightText, style, this->closeThen(m_button2Callback));
    // Both get the width of the wider one: 160 and 190 become 190 and 190.
    const Size size(std::max(button1->width(), button2->width()), style.size.height);
    this->contentLayer->add(
        button1,
        {.at = {kButtonX, kButtonY}, .anchor = anchor::bottomLeft, .size = size, .z = kWidgetZ, .name = "button1"});
    this->contentLayer->add(button2, {.at = {this->contentSize.width - kButtonX, kButtonY},
                                      .anchor = anchor::bottomRight,
                                      .size = size,
                                      .z = kWidgetZ,
                                      .name = "button2"});
}

template <class Popup>
void TipDlgBase<Popup>::addOnlyButton(const std::string& text, const ButtonStyle& style, ClickCallback onClick) {
    // The member button1 stays null, so enableButtons passes this button by and a click can arrive
    // during an animation.
    this->contentLayer->add(
        makeButton(text, style, std::move(onClick)),
        {.at = {this->contentSize.width / 2, kButtonY}, .anchor = anchor::bottom, .z = kWidgetZ, .name = "button1"});
}

template <class Popup>
void TipDlgBase<Popup>::enableButtons(bool enabled) {
    for (ButtonEx* button : {button1, button2})
        if (button)
            button->setEnabled(enabled, true);
}

// The template's bodies are in this file, so a box on a third popup base needs a line here to
// link.
template class TipDlgBase<CommonPopupDlgBase>;
template class TipDlgBase<CommonPopupModelDlgBase>;

TipDlg* TipDlg::makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                        const std::string& button2Text, Size size) {
    auto* dialog = create<TipDlg>(title, text, button1Text, button2Text, size);
    dialog->showOnScene();
    return dialog;
}

TipDlg* TipDlg::makeDlg(const std::string& title, const std::string& text, const std::string& buttonText, Size size) {
    auto* dialog = create<TipDlg>(title, text, buttonText, size);
    dialog->showOnScene(zOrder::oneButtonTip);
    return dialog;
}

// A box made straight through init is medium unless told otherwise, while makeDlg passes small.
bool TipDlg::init(const std::string& title, const std::string& text, const std::string& button1Text,
                  const std::string& button2Text, Size size) {
    initMessage(title, text, size);
    addTwoButtons(button1Text, button2Text, {.size = {160, 64}, .fontSize = 24, .skin = skins::dialog});
    return true;
}

bool TipDlg::init(const std::string& title, const std::string& text, const std::string& buttonText, Size size) {
    initMessage(title, text, size);
    // Captures the dialog and not the callback, which the owner can set only after init; a copy
    // taken here would be empty. The busy check keeps a click during an animation from calling
    // back.
    addOnlyButton(buttonText, {.size = {160, 64}, .fontSize = 32, .padding = 40}, [this](Node* sender) {
        if (!isBusy())
            notify(m_button1Callback, sender);
        destroy();
    });
    return true;
}

TipDlgModel* TipDlgModel::makeDlg(const std::string& title, const std::string& text, const std::string& button1Text,
                                  const std::string& button2Text, Size size) {
    return create<TipDlgModel>(title, text, button1Text, button2Text, size);
}

TipDlgModel* TipDlgModel::makeDlg(const std::string& title, const std::string& text, const std::string& buttonText,
                                  Size size) {
    return create<TipDlgModel>(title, text, buttonText, size);
}

bool TipDlgModel::init(const std::string& title, const std::string& text, const std::string& button1Text,
                       const std::string& button2Text, Size size) {
    initMessage(title, text, size);
    addTwoButtons(button1Text, button2Text,
                  {.size = {180, 64}, .fontSize = 32, .skin = skins::dialog, .color = colors::white, .padding = 10});
    return true;
}

bool TipDlgModel::init(const std::string& title, const std::string& text, const std::string& buttonText, Size size) {
    initMessage(title, text, size);
    // Calling back and closing are both left to closeThen, as with two buttons.
    addOnlyButton(buttonText, {.size = {223, 64}, .fontSize = 32, .color = colors::white},
                  closeThen(m_button1Callback));
    return true;
}
