/*
 * Builds a popup that stacks, from the bottom up, a button, a text and a picture. The static
 * factory creates and shows it; init makes the nodes first and then has resetDatas fill them, so
 * the same call can later change a dialog that is already up. A press of the button asks for the
 * close first and then notifies the callback.
 */
#include "ui/rewards/ShowAwardModelDlg.h"

#include "app/Tr.h"

using namespace engine;

namespace {

constexpr Size kButtonSize{223, 64};
constexpr float kGap = 22;

} // namespace

ShowAwardModelDlg* ShowAwardModelDlg::create(const std::string& content, const std::string& buttonText,
                                             const std::string& pictureName) {
    auto* dialog = engine::create<ShowAwardModelDlg>(content, buttonText, pictureName);
    if (dialog)
        dialog->show();
    return dialog;
}

bool ShowAwardModelDlg::init(const std::string& content, const std::string& buttonText,
                             const std::string& pictureName) {
    if (!CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::small, POPUP_TITLE_TYPE::Standing))
        return false;
    addTitle(tr("freechip.award_dlg_tips"))->setColor({253, 234, 209});
    createButton(buttonText);
    createContent();
    resetDatas(content, pictureName);
    return true;
}

void ShowAwardModelDlg::createButton(const std::string& text) {
    // A press while the dialog opens leaves it open, as it can't close yet, but is heard.
    const auto closeAndCallBack = [this] {
        if (m_isClosing)
            return;
        destroy();
        notify(buttonCallback);
    };
    m_button =
        getContainer()->add(makeButton(text, {.size = kButtonSize, .skin = skins::dialog}, closeAndCallBack),
                            {.at = {contentSize.width / 2, kGap}, .anchor = anchor::bottom, .z = 11, .tag = 400});
}

// A call on an idle dialog, whether from the button or from elsewhere, sets the flag that silences
// later presses.
void ShowAwardModelDlg::destroy() {
    // Only an idle dialog starts to close.
    if (!isBusy())
        m_isClosing = true;
    CommonPopupDlgBase::destroy();
}

void ShowAwardModelDlg::createContent() {
    const TextStyle style{
        .font = localFont(), .size = 32, .align = Align::Center, .fitWidth = contentSize.width - 2 * kGap};
    // The button covers heights 22 to 86, so the text starts one gap above it, at 108.
    const Vec2 aboveButton(contentSize.width / 2, kButtonSize.height + 2 * kGap);
    m_content = getContainer()->add(engine::create<Label>("", style, ink::body),
                                    {.at = aboveButton, .anchor = anchor::bottom, .tag = 300});
    m_picture = getContainer()->add(engine::create<Sprite>(), {.anchor = anchor::bottom, .scale = 0.8f, .tag = 200});
}

void ShowAwardModelDlg::resetDatas(const std::string& content, const std::string& pictureName) {
    m_content->setText(content);
    m_picture->setPicture(pictureName);
    // The text grows upwards from its bottom edge, so it must be set before its height is read: a
    // text 40 high puts the picture at 108 + 40 + 22 = 170.
    m_picture->setPosition(m_content->position() + Vec2(0, m_content->height() + kGap));
}
