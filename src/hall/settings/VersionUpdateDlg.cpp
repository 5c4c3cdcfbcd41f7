/*
 * Shows a new version with its changes and remembers the player's answer. init copies the version
 * and then builds the parts from that copy. The tick box changes only m_notPrompt; the settings
 * are written in onExit, however the dialog was left. isToBePrompted reads the saved name back, so
 * that callers can decide whether to open the dialog at all.
 */
#include "hall/settings/VersionUpdateDlg.h"

#include "app/ConfigHelpMgr.h"
#include "app/Tr.h"
#include "app/bridge/DeviceBridge.h"
#include "engine/core/Notify.h"
#include "engine/scene/NineSlice.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "ui/widgets/CheckBoxMenuItemSprite.h"
#include "ui/widgets/Makers.h"

using namespace engine;

namespace {

constexpr char kSparedVersionSetting[] = "version_name";
constexpr char kContentSetting[] = "version_content";
constexpr float kTextLeft = 213;

bool isSpared(const VersionData& version) {
    // One name is kept, so a tick spares the player that version and a later one with another name
    // is offered again.
    return version.name == settings().getString(kSparedVersionSetting);
}

// Draws box and text as one node, so that the text belongs to the check box too. The tick is an
// extra sprite on the box, not a different picture.
Node* makeBoxLook(const std::string& boxPicture, bool ticked) {
    constexpr float kHeight = 50;
    auto* look = create<Node>();
    auto* box = look->add(create<Sprite>(boxPicture), {.at = {0, kHeight / 2}, .anchor = anchor::left});
    if (ticked)
        box->add(create<Sprite>("freechip_dailysign_receivemark.png"), {.at = box->size().center(), .scale = 0.6f});
    const Label* text = look->add(makeLabel(tr("setting.version_update_dlg_not_prompt"), 24, ink::body),
                                  {.at = {box->width() + 10, kHeight / 2}, .anchor = anchor::left});
    // The width runs to the text's right edge and so follows the length of the translation.
    look->setSize({text->boundingBox().maxX(), kHeight});
    return look;
}

void openUpdatePage() {
    const ConfigHelpMgr& config = ConfigHelpMgr::getInstance();
    openAppStore(config.get_app_store_web_view_url(), config.get_app_store_url());
}

} // namespace

bool VersionUpdateDlg::isToBePrompted(const VersionData& version) {
    // An empty name means that there is no version to offer.
    return !version.name.empty() && !isSpared(version);
}

bool VersionUpdateDlg::init(const VersionData& version) {
    CommonPopupDlgBase::init(POPUP_TYPE::TitlePlate, popupSize::medium, POPUP_TITLE_TYPE::Standing);
    // Has to precede the add methods, which read m_version for the bubble, the changes and the
    // state of the box.
    m_version = version;
    closeRequestCallback = [this] { cancel(); };
    titleNode->add(create<Sprite>("version_update_dlg_icon.png"), {.at = titleSize.center()});
    addIcon();
    addChanges();
    addNotPromptBox();
    addButtons();
    return true;
}

void VersionUpdateDlg::addIcon() {
    // With a bubble the icon moves down by 50, from 38 to 88 below the top, to make room for it.
    const bool speaks = !m_version.bubbleText.empty();
    contentLayer->add(create<Sprite>("game_icon.png"),
                      {.at = {43, contentSize.height - (speaks ? 88 : 38)}, .anchor = anchor::topLeft});
    if (speaks)
        addBubble();
}

void VersionUpdateDlg::addBubble() {
    auto* bubble = contentLayer->add(create<NineSlice>("common_qipao_bg.png", Size(155, 64)),
                                     {.at = {23, contentSize.height - 20}, .anchor = anchor::topLeft});
    bubble->add(create<Sprite>("common_qipao_bg_arrow.png"), {.at = {116.25, 2}, .anchor = anchor::top});
    bubble->add(makeWrappedLabel(m_version.bubbleText, 20, ink::body, 135, Align::Center),
                {.at = bubble->size().center()});
}

void VersionUpdateDlg::addChanges() {
    const float top = contentSize.height;
    contentLayer->add(create<NineSlice>("props-bg.png", Size(402, 180)),
                      {.at = {contentSize.width - 18, top - 25}, .anchor = anchor::topRight});
    const Label* name =
        contentLayer->add(makeLabel(tr("setting.version_update_dlg_current_version", m_version.name), 28, ink::body),
                          {.at = {kTextLeft, top - 40}, .anchor = anchor::topLeft});

    // The view shrinks as the name grows, so its bottom stays put. With a name 34 high the view is
    // 116 high and runs from 84 to 200 below the top, 5 above the lower edge of the background at
    // 25 + 180 = 205.
    const Size view(375, 150 - name->height());
    auto* list = contentLayer->add(create<ScrollView>(view),
                                   {.at = {kTextLeft, top - name->height() - 50}, .anchor = anchor::topLeft});
    list->setBounce(true);
    // Wrapped at 365, which is 10 less than the view, and centred, so 5 stay free on either side.
    Label* lines =
        makeWrappedLabel(fmt::to_string(fmt::join(m_version.changes.lines, "\n")), 24, ink::body, view.width - 10);
    list->setContentSize({view.width, lines->height()});
    list->content()->add(lines, {.at = list->content()->size().center()});
}

void VersionUpdateDlg::addNotPromptBox() {
    auto* box = create<CheckBoxMenuItemSprite>(
        makeBoxLook("checkbox_back2.png", false), makeBoxLook("checkbox_back2-2.png", false),
        makeBoxLook("checkbox_back2.png", true), [this] { m_notPrompt = true; }, [this] { m_notPrompt = false; });
    contentLayer->add(
        box,
        {.at = {contentSize.width - 18, contentSize.height - 205}, .anchor = anchor::topRight, .name = "not_prompt"});
    // The flag is set here directly, so the choice of look doesn't depend on the box's callbacks
    // having run. It starts ticked if this version was spared before.
    m_notPrompt = isSpared(m_version);
    m_notPrompt ? box->check() : box->uncheck();
}

void VersionUpdateDlg::addButtons() {
    // The 90 are three gaps of 30: left, between and right. At a width of 600 each button gets 510
    // / 2 = 255. The cast makes it a division of whole numbers.
    const ButtonStyle style{.size = {static_cast<int>(contentSize.width - 90) / 2, 64}};
    // The action runs before the removal, since it may need the dialog and the removal may release
    // it together with this callback. Nothing may follow removeFromParent here.
    const auto thenLeave = [this](std::function<void()> action) {
        return [this, action] {
            action();
            removeFromParent();
        };
    };
    contentLayer->add(makeButton(tr("setting.version_update_dlg_not_update"), style, thenLeave([this] { cancel(); })),
                      {.at = {30, 24}, .anchor = anchor::bottomLeft, .name = "not_update"});
    contentLayer->add(makeButton(tr("setting.version_update_dlg_update"), style, thenLeave(&openUpdatePage)),
                      {.at = {contentSize.width - 30, 24}, .anchor = anchor::bottomRight, .name = "update"});
}

void VersionUpdateDlg::cancel() {
    // Shared by the close request and the button for not updating, so both report to the same
    // callback.
    notify(m_onCancel, m_version.mustUpdate);
}

void VersionUpdateDlg::onExit() {
    CommonPopupDlgBase::onExit();
    // An empty content leaves the one saved earlier in place.
    if (!m_version.content.empty())
        settings().set(kContentSetting, m_version.content);
    // A forced update is never saved as spared, even with the box ticked, so isToBePrompted goes
    // on offering it.
    if (m_notPrompt && !m_version.mustUpdate)
        settings().set(kSparedVersionSetting, m_version.name);
}
