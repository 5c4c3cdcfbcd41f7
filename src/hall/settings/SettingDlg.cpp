/*
 * Builds the settings dialog as a scrolling list of headers and rows, and carries out what the
 * rows do. init sets up the frame, makeEntries creates the nodes from top to bottom, and
 * CreateScrollView stacks them. The row builders share fillRow and addAtEnd, so icon, text and the
 * control at the right end sit alike in them. A tap runs the callback given to the row, which
 * flips a setting, opens another dialog or logs out.
 */
#include "hall/settings/SettingDlg.h"

#include "app/CommonCustomEventType.h"
#include "app/ConfigHelpMgr.h"
#include "app/PlayAudioHelper.h"
#include "app/StringUtils.h"
#include "app/Tr.h"
#include "app/UserDefaultHelper.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "hall/LobbyTimes.h"
#include "hall/feedback/FeedBackDlg.h"
#include "hall/help/HelpDlg.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/settings/VersionUpdateDlg.h"
#include "hall/settings/WebDlg.h"
#include "login/LoginHelper.h"
#include "ui/dialogs/QuitDlg.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipsHelper.h"
#include "ui/widgets/Makers.h"
#include "ui/widgets/Switch.h"

#include <ranges>

using namespace engine;

namespace {

constexpr float kRowHeight = 68;

// A row's background goes by its place in its group.
constexpr char kOnlyRow[] = "setting_bt_bg1.png";
constexpr char kMiddleRow[] = "setting_bt_bg2.png";
constexpr char kFirstRow[] = "setting_bt_bg3.png";
constexpr char kLastRow[] = "setting_bt_bg4.png";

Node* makeHeader(const std::string& textKey, float width) {
    constexpr float kSpace = 4;
    Label* label = makeLabel(tr(textKey), 28, {54, 52, 49});
    auto* header = create<Node>();
    // The label stands 4 above the header's bottom and leaves 4 over its top, so the header's
    // height follows the font.
    header->setSize({width, label->height() + 2 * kSpace});
    header->add(label, {.at = {20, kSpace}, .anchor = anchor::bottomLeft});
    return header;
}

// The name picks both the node's name and its icon: "music" gives "bt_music" and
// "setting_music-icon.png". A new row therefore needs a picture named to match.
void fillRow(Node& row, const std::string& name, const std::string& text) {
    row.setName("bt_" + name);
    row.add(create<Sprite>("setting_" + name + "-icon.png"), {.at = {28, kRowHeight / 2}, .anchor = anchor::left});
    row.add(makeLabel(text, 28, ink::body), {.at = {96, kRowHeight / 2}, .anchor = anchor::left});
}

// The margin is measured from the row's right edge to the node's right edge. In a row 700 wide the
// default puts that edge at 664. The row must already have its width.
void addAtEnd(Node& row, Node* node, float margin = 36) {
    row.add(node, {.at = {row.width() - margin, kRowHeight / 2}, .anchor = anchor::right});
}

void switchMusic(bool on) {
    PlayAudioHelper& audio = PlayAudioHelper::getInstance();
    on ? audio.openBackgroundMusic() : audio.closeBackgroundMusic();
}

void switchEffects(bool on) {
    PlayAudioHelper& audio = PlayAudioHelper::getInstance();
    on ? audio.openEffectMusic() : audio.closeEffectMusic();
}

} // namespace

bool SettingDlg::init() {
    // Comes first, because the title and the list are placed in what the base class sets up, such
    // as contentLayer and contentSize.
    CommonPopupDlgBase::init(POPUP_TYPE::TitleBar, popupSize::wide, POPUP_TITLE_TYPE::Hanging);
    addTitle(tr("setting.title"), 32, TitleFace::Bold);
    CreateScrollView();
    return true;
}

void SettingDlg::CreateScrollView() {
    m_list = contentLayer->add(create<ScrollView>(contentSize));
    float top = 10;
    // Positions count upwards from the bottom, so the entries are walked from last to first. The
    // last one stands at 10, and if it is a row of height 68 the one above it stands at 78.
    for (const std::vector<Node*> entries = makeEntries(); Node * entry : entries | std::views::reverse) {
        m_list->content()->add(entry, {.at = {contentSize.width / 2, top}, .anchor = anchor::bottom});
        top += entry->height();
    }
    // After the loop, top is the sum of the heights plus the bottom margin of 10, which is exactly
    // the height to scroll over.
    m_list->setContentSize({contentSize.width, top});
}

// The order here is the order on the screen. A row moved, added or removed at the edge of a group
// needs its neighbours' backgrounds changed too, since first, middle, last and only rows have
// different pictures.
std::vector<Node*> SettingDlg::makeEntries() {
    const PlayAudioHelper& audio = PlayAudioHelper::getInstance();
    return {
        makeHeader("setting.account", contentSize.width),
        createAccountItem(),
        createSwitchItem(kMiddleRow, "music", audio.isBackgroundMusicOn(), &switchMusic),
        createSwitchItem(kMiddleRow, "notify", UserDefaultHelper::getIsNotifyOn(), &UserDefaultHelper::setIsNotifyOn),
        createSwitchItem(kLastRow, "effect", audio.isEffectMusicOn(), &switchEffects),
        makeHeader("setting.others", contentSize.width),
        createItemButton(kFirstRow, "fans", "setting.fans", [] { onFans(); }),
        createItemButton(kMiddleRow, "cdkey", "setting.cdkey", [this] { onCDKey({}, z()); }),
        createItemButton(kLastRow, "notice", "setting.system_notice_dlg_title", [this] { onShowSystemNotice(); }),
        makeHeader("setting.help", contentSize.width),
        createFeedBackItem(),
        createItemButton(kLastRow, "help", "setting.help", [this] { openHelp(); }),
        makeHeader("setting.options", contentSize.width),
        createUpdateItem(),
    };
}

void SettingDlg::scrollToBottom() {
    m_list->scrollToEnd(lobbyTimes::kListScrollSeconds);
}

Node* SettingDlg::createItemNode(const std::string& background, const std::string& name,
                                 const std::string& text) const {
    // rowWidth() is 48 less than the content, and CreateScrollView centres the entries, so a row
    // has 24 free on either side.
    auto* row = create<NineSlice>(background, Size(rowWidth(), kRowHeight));
    fillRow(*row, name, text);
    return row;
}

ButtonEx* SettingDlg::createItemButton(const std::string& background, const std::string& name,
                                       const std::string& textKey, ClickCallback action) const {
    // Both looks use the same picture, and the tint on the pressed one is what shows the touch.
    auto* row = create<ButtonEx>(background, background);
    row->pressedLook()->setColor({232, 218, 190});
    row->setNineSlice();
    row->setSize({rowWidth(), kRowHeight});
    row->setCallBack(std::move(action));
    fillRow(*row, name, tr(textKey));
    addAtEnd(*row, create<Sprite>("array_left.png"));
    return row;
}

// The name also completes the text's key, so "music" needs a translation under "setting.music".
// Unlike a button row, the row itself has no callback; the switch at its end takes the taps.
Node* SettingDlg::createSwitchItem(const std::string& background, const std::string& name, bool on,
                                   std::function<void(bool)> apply) const {
    auto* toggle = create<Switch>("setting_switch_mask.png", "setting_switch_thumb.png");
    toggle->setName("switch");
    toggle->setOn(on, false);
    // The state is read when the click arrives, not when the row is built, so apply gets the
    // current position of the switch.
    toggle->setOnClick([toggle, apply = std::move(apply)] { apply(toggle->isOn()); });
    Node* row = createItemNode(background, name, tr("setting." + name));
    addAtEnd(*row, toggle);
    return row;
}

Node* SettingDlg::createAccountItem() {
    constexpr ButtonSkin kSkin{"setting_logout1.png", "setting_logout2.png", "setting_logout2.png", {68, 0, 4, 56}};
    // The player's name stands where other rows have a translated text. It is shortened so that it
    // leaves room for the logout button.
    Node* row = createItemNode(kFirstRow, "account", longStringFormatShort(playerProfile().get_user_name(), 28, 370));
    addAtEnd(*row, makeButton(tr("setting.logout"), {.size = {140, 56}, .skin = kSkin, .padding = 40},
                              [this] { onAccountLogout(); }));
    return row;
}

Node* SettingDlg::createFeedBackItem() {
    Node* row = createItemButton(kFirstRow, "feedback", "setting.feedback", [this] { onFeedback(); });
    // The dot's first state comes from the stored notices, and the listener below keeps it up to
    // date while the dialog is open. Without this first read, an answer that came earlier would
    // not show.
    Node* dot = row->add(create<Sprite>("hall_freechip_tip.png"), {.at = {rowWidth() - 20, kRowHeight - 10},
                                                                   .name = "sp_tip",
                                                                   .hidden = playerNotices().getHasNewFeedBack() == 0});
    // The listener holds a plain pointer, so the dot must stay in its row for as long as the
    // subscription lasts.
    subscriptions().listen(CommonCustomEventType::FEED_BACK_HAS_DEAL_WITH_EVENT,
                           [dot](int answers) { dot->setVisible(answers != 0); });
    return row;
}

Node* SettingDlg::createUpdateItem() {
    Node* row = createItemButton(kOnlyRow, "update", "setting.updateversion", [] { onUpdate(); });
    // The margin of 90 keeps the version to the left of the arrow, which createItemButton has
    // already put at 36.
    addAtEnd(*row, makeLabel(ConfigHelpMgr::getInstance().get_version_v(), 20, ink::body), 90);
    return row;
}

// The question covers the whole screen, so no other row can be tapped while it is open.
void SettingDlg::onAccountLogout() {
    // The callback holds a reference to the dialog, which keeps it alive through removeFromParent.
    // The exit callback is emptied before the removal, so that leaving by logout doesn't run it.
    LoginHelper::askWhetherToLogOut()->setButton2Callback([self = RefPtr(this)] {
        self->setOnExit({});
        self->removeFromParent();
        LoginHelper::logout();
    });
}

void SettingDlg::onFans() {
    create<FansWebDlg>("")->showOnScene();
}

// These three open at the height of this dialog, which a notice puts far above the lobby.
void SettingDlg::onShowSystemNotice() const {
    create<SystemAwardNoticeDlg>()->showOnScene(z());
}

void SettingDlg::onFeedback() {
    // Created at the first tap and then shown again. The RefPtr keeps it alive while it is off the
    // scene.
    if (!m_feedbackDlg)
        m_feedbackDlg = create<FeedBackDlg>();
    m_feedbackDlg->showOnScene(z());
}

// The help takes the spinner away as it opens.
void SettingDlg::openHelp() {
    LoadingHelper::getInstance().ShowSmallLoading(true, this);
    // The spinner is put up first, and the help is created when the timer fires.
    timers().once("open_help", lobbyTimes::kHelpDelaySeconds, [this] { onHelp(); });
}

void SettingDlg::onHelp() const {
    HelpDlg::create()->showOnScene(z());
}

void SettingDlg::onUpdate() {
    const VersionData& online = playerNotices().getOnlineVersionData();
    // The names are compared for being different, not for which is newer. A version without any
    // change lines gives the tip instead of the dialog.
    if (online.name != ConfigHelpMgr::getInstance().get_version_v() && !online.changes.lines.empty())
        create<VersionUpdateDlg>(online)->showOnScene();
    else
        TipsHelper::makeTips(tr("setting.no_version_update_tip"));
}
