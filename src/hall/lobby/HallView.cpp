/*
 * Builds the lobby's screen once and ties its buttons, player updates and requests from other
 * screens to their handlers. The view is shared and moves from scene to scene, so init does the
 * lasting setup, startSession clears what belongs to one session, and onEnter and onExit frame
 * each showing. Each entry plays an animation with the buttons disabled; when it ends, the buttons
 * come back and, once per session, the chain of register award, rank award and notice board
 * starts. Buttons known to the tutorial also report their step and the dialog they opened.
 */
#include "hall/lobby/HallView.h"

#include "activity/center/ActivityCenterDlg.h"
#include "activity/rank/ActivityRankHelper.h"
#include "activity/rewards/DailySignDlg.h"
#include "activity/rewards/LoginAwardDlg.h"
#include "activity/rewards/RegisterAwardDlg.h"
#include "activity/tutorial/WizardHelper.h"
#include "app/CommonCustomEventType.h"
#include "app/Language.h"
#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerAwards.h"
#include "data/player/PlayerNotices.h"
#include "data/player/PlayerProfile.h"
#include "engine/layout/LayoutFile.h"
#include "engine/scene/Director.h"
#include "hall/friends/FriendDlg.h"
#include "hall/gifts/GiftStoreDlg.h"
#include "hall/lobby/HallEvents.h"
#include "hall/messages/MessageDlg.h"
#include "hall/notices/SystemAwardNoticeDlg.h"
#include "hall/profile/HallUserInfoDlg.h"
#include "hall/rank/FameDlg.h"
#include "hall/settings/SettingDlg.h"
#include "hall/share/ShareHelper.h"
#include "hall/store/StoreDlg.h"
#include "login/LoginHelper.h"
#include "roomlist/RoomListScene.h"
#include "task/TaskDlg.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/DlgBgHelper.h"
#include "ui/dialogs/QuitDlg.h"
#include "ui/rewards/SharedNode.h"
#include "ui/tips/TipBubble.h"

using namespace engine;

namespace {

/// Opens a lobby dialog on the running scene; one that could not be made stays null.
template <class Dialog>
Dialog* openOnScene(Dialog* dialog, int z = zOrder::lobbyDialog) {
    if (dialog)
        dialog->showOnScene(z);
    return dialog;
}

/// The same in the lobby view, at the dialog's own z-order.
template <class Dialog>
Dialog* openInView(Dialog* dialog, Node& view, std::string name = {}) {
    if (dialog)
        dialog->showIn(view, {.name = std::move(name)});
    return dialog;
}

/// A new one, on the running scene at the lobby's dialog z-order.
template <class Dialog>
Node* openNew() {
    // The result is a plain Node pointer, which lets this function serve directly as the `open`
    // argument of bindButton.
    return openOnScene(create<Dialog>());
}

} // namespace

HallView& HallView::getInstance() {
    return *shared<SharedNode<HallView>>().node;
}

void HallView::destroy() {
    destroyShared<SharedNode<HallView>>();
}

bool HallView::init() {
    ModelLayer::init();
    // The screen comes first, because the offers and the button bindings after it work on nodes
    // that the layout brings.
    buildScreen();
    m_offers.emplace(*this);
    initCallbacks();
    listenToPlayer();
    listenToScreens();
    listenToTutorial();
    StoreDlg::create();
    GiftStoreDlg::createOfSelfInHall();
    Language::instance().applyDirtyWord();
    return true;
}

void HallView::buildScreen() {
    m_background = add(DlgBgHelper::createBgWith1KSizeJpg("login/login_bg.jpg"),
                       {.at = size().center(), .anchor = anchor::center});
    m_layout = add(loadLayout("views/HallView.csb"), {.size = size()});
    m_topPanel = require("Panel_top");
    m_centerPanel = require("Panel_center");
    m_bottomPanel = require("Panel_bottom");
    // These positions must be read before the first entrance animation runs, since restoreLayout
    // later returns the nodes to them.
    for (Node* node : {m_topPanel, m_centerPanel, m_bottomPanel, require("Button_sign"), require("hall_logo")})
        m_restingPlaces[node] = node->position();
}

void HallView::initCallbacks() {
    using namespace wizardStep;
    bindButton("Button_rank", kFame, &onGoRank);
    bindButton("Button_friend", kFriend, [this] { return onFriends(); });
    bindButton("Button_msg", kMessage, [this] { return onGoMsgCenter(); });
    bindButton("Button_invite", kInvite, &ShareHelper::createInviteDialog, "ClickInviteInHall");
    // No analytics event is named here because onPlayNow logs its own, and only after it has found
    // a network.
    bindButton("Button_playnow", [this] { onPlayNow(); });
    bindButton(
        "Button_tamo_roomlist", [this] { openRoomList(GAME_MODE::Classic); }, "ClickRoomList");
    bindButton(
        "Button_new_roomlist", [this] { openRoomList(GAME_MODE::NewWays); }, "ClickRoomList");
    bindButton(
        "Button_store", kStore, [] { return openOnScene(StoreDlg::create(), zOrder::dialog); }, "ClickStoreInHall");
    bindButton(
        "Button_actcenter", [this] { onGoActCenter(); }, "ClickActivityInHall");
    bindButton("Panel_user", kUserInfo, &HallView::onUserInfo);
    bindButton("Button_setting", kSetting, [this] { return onSettings(); });
    bindButton("Button_login", kLoginAward, &openNew<LoginAwardDlg>, "ClickLoginAward");
    bindButton("Button_sign", kSign, &openNew<DailySignDlg>);
}

void HallView::bindButton(std::string_view name, std::function<void()> handler, std::string analyticsEvent) {
    require<Widget>(name)->setOnClick([handler = std::move(handler), event = std::move(analyticsEvent)] {
        // The event is logged before the handler runs, so a press counts even when the handler
        // opens nothing.
        if (!event.empty())
            LogEventHelper::LogEvent(event);
        handler();
    });
}

void HallView::bindButton(std::string_view name, int step, std::function<Node*()> open, std::string analyticsEvent) {
    // open() is evaluated as an argument, so the dialog already exists, or is known to be null,
    // when the tutorial hears of the press.
    bindButton(
        name, [this, step, open = std::move(open)] { wizardMonitorHallButtonClicked(step, open()); },
        std::move(analyticsEvent));
}

void HallView::listenToPlayer() {
    // The view itself is the handler: these events arrive in its handle_ overrides. The chip
    // change below has a callback of its own.
    for (const UserInfoEvent event :
         {UserInfoEvent::BaseInfo, UserInfoEvent::FreeChips, UserInfoEvent::NewMessage, UserInfoEvent::ActivityConfig})
        playerHub().register_event_handler(event, *this);
    playerHub().register_dc_notify_handler(QB_CMD_PLAYER_CHIPS_CHANGE, *this,
                                           [this](const QB_PlayerChipsChange_Request& change) {
                                               showChips(static_cast<std::int64_t>(change.totalChips));
                                           });
    // The flag is compared with New, so any other value turns the shine off.
    subscriptions().listen(CommonCustomEventType::HAS_NEW_ACTIVITY_EVENT,
                           [this](int flag) { setActivityShine(flag == static_cast<int>(Activity_Flag::New)); });
    subscriptions().listen(CommonCustomEventType::FEED_BACK_HAS_DEAL_WITH_EVENT,
                           [this](int answers) { setNewFeedBackTip(answers != 0); });
}

void HallView::listenToScreens() {
    subscriptions().listenAlone(kPlayNowEvent, [this] { onPlayNow(); });
    subscriptions().listenAlone(kGotoSpecifyBlindEvent, &HallView::playAtBlind);
    subscriptions().listenAlone(kShowBackTableDlgEvent, [this](std::int32_t id) { offerWayBackToTable(id); });
}

void HallView::startSession() {
    // The loop walks a copy of the list, since removing a child changes the original. Only the
    // background and the layout stay, so a dialog that was opened in the view, such as the
    // settings, goes with the old session.
    for (const Children present = children(); Node * child : present)
        if (child != m_background && child != m_layout)
            child->removeFromParent();
    m_keyboardHolds.clear();
    // A table offered in the previous session may be offered again in this one.
    m_lastOfferedTableId = 0;
    // onEnterActionDone uses this up, so startSession has to run before the view enters its new
    // scene.
    m_isWelcomeDue = true;

    const PlayerNotices& player = playerNotices();
    // The marks are set from the stored state here; later changes reach them through the events
    // registered in init.
    setActivityShine(player.get_activity_flag() == Activity_Flag::New);
    setNewFeedBackTip(player.getHasNewFeedBack() >= 1);
    setNewMsgTip(player.get_user_msg_status());
}

void HallView::onEnter() {
    ModelLayer::onEnter();
    setActivityRoomlistFlag(playerNotices().get_activity_config_data().hasRankAct());
    m_offers->onEnter();
    // This also disables the buttons until the animation is over, which makes up for a transition
    // that left them disabled.
    playEnterAction();
}

void HallView::onExit() {
    removeTipBubble();
    m_offers->onExit();
    leaveHallWizard();
    ModelLayer::onExit();
}

// Every button lies in the layout, and a disabled widget disables those in it.
void HallView::setButtonsEnabled(bool enabled) {
    m_layout->setEnabled(enabled);
}

bool HallView::areButtonsEnabled() const {
    return m_layout->isEnabled();
}

void HallView::onEnterActionDone() {
    enableButtons();
    // The exchange clears the flag as it reads it. Coming back from a table plays the entrance
    // again but doesn't repeat the welcome.
    if (std::exchange(m_isWelcomeDue, false))
        showRegisterAward();
}

void HallView::showRegisterAward() {
    // With nothing pending no dialog will close, so the next link of the chain is called directly.
    if (!playerAwards().get_register_awardInfo().isPending())
        return afterRegisterAward();
    openOnScene(create<RegisterAwardDlg>(), zOrder::dialog);
}

void HallView::afterRegisterAward() {
    ActivityRankHelper::queryActRankAwardOnLogin();
    ShowSystemNotice();
}

void HallView::ShowSystemNotice() {
    if (playerProfile().getUserBaseInfo().isRegister != 0)
        return;
    auto* board = create<SystemAwardNoticeDlg>();
    // Set before the data is requested, so the callback is in place however soon the board closes.
    board->closedCallback = [] { events().raise(kSystemNoticeDestroyedEvent); };
    board->showAndFirstRequestData();
}

Node* HallView::onUserInfo() {
    return openOnScene(create<HallUserInfoDlg>(), zOrder::sceneDefault);
}

Node* HallView::onSettings() {
    auto* dialog = openInView(create<SettingDlg>(), *this, "SETTINGDLG");
    // The mark for answered feedback is read before it is cleared below: while it is lit, the
    // dialog opens scrolled to its end.
    if (require("Button_setting/sp_tip")->isVisible())
        dialog->scrollToBottom();
    setNewFeedBackTip(false);
    return dialog;
}

Node* HallView::onGoRank() {
    auto* dialog = create<FameDlg>();
    if (!dialog)
        return nullptr;
    // Following a player leaves the lobby: the tutorial waits for its return.
    dialog->traceCallback = [dialog](const std::string& gameServer, std::int32_t roomId) {
        // The dialog's exit handler is emptied before the table is pushed, so its leaving doesn't
        // set off the tutorial's check.
        dialog->setOnExit({});
        goToTable(gameServer, roomId);
    };
    return openOnScene(dialog);
}

Node* HallView::onFriends() {
    return openInView(create<FriendDlg>(), *this);
}

void HallView::onGoActCenter() {
    setActivityShine(false);
    ActivityCenterDlg::open();
}

Node* HallView::onGoMsgCenter() {
    // Opening the messages counts as having seen them, so the mark goes at the press.
    setNewMsgTip(false);
    return openNew<MessageDlg>();
}

void HallView::onGoTaskCenter() {
    auto* dialog = openOnScene(NewTask::TaskDlg::create());
    // A static method has no view at hand, so it reports through the shared one.
    getInstance().wizardMonitorHallButtonClicked(wizardStep::kTask, dialog);
}

void HallView::openRoomList(GAME_MODE mode) {
    // Disabled at once, so a second press during the exit animation can't push a second room list.
    disableButtons();
    // playExitAction starts the animation and returns its length, which serves as the timer's
    // delay: the list is pushed when the animation ends. The buttons stay disabled until the lobby
    // is entered again.
    timers().once("HALL_transit_TIMER", playExitAction(),
                  [mode] { director().pushScene(create<RoomListScene>(mode)); });
}

void HallView::onKeyReleased(KeyEvent& event) {
    if (event.key != Key::Back)
        return;
    // Each take is paired with the giveBack in the dialog's destroy callback. Without that second
    // half the hold would last until startSession clears it.
    m_keyboardHolds.take();
    QuitDlg* dialog = LoginHelper::askWhetherToLogOut();
    dialog->setDestroyCallback([this] { m_keyboardHolds.giveBack(); });
    dialog->setButton2Callback([dialog] {
        // Logging out leaves the lobby, so the exit handler is dropped first and the tutorial
        // isn't checked on the way out.
        dialog->setOnExit({});
        LoginHelper::logout();
    });
    // The report ends a tutorial step that is up, but can't mark it as done, since no step points
    // at the back key.
    wizardMonitorHallButtonClicked(kBackKeyStep, dialog);
}

Node* HallView::createTipBubble() {
    removeTipBubble();
    m_tipBubble = create<TipBubble>(tr("main_hall.main_hall_reserved_bubble_tip"), localFont(), 24);
    return m_tipBubble;
}

void HallView::removeTipBubble() {
    // The pointer is weak, so a bubble already destroyed along with its parent reads as null here.
    if (m_tipBubble)
        m_tipBubble->removeFromParent();
    m_tipBubble = nullptr;
}
