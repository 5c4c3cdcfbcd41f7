/*
 * Keeps the line between one visit to a table and the game server: opens it, enters the room,
 * watches it and closes it. New lines go through connectToServer(), which first asks TableState
 * whether the phase allows one. On an open line enterRoom() sends the login and the request to
 * enter, and a refusal of either closes the line and gives the table up. A closed or silent line
 * is replaced at once, whereas a failed connection leaves the choice to the player.
 */
#include "app/Tr.h"
#include "app/UserDefaultHelper.h"
#include "app/bridge/DeviceBridge.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "game/service/GameService.h"
#include "game/service/GameSvrHeartbeater.h"
#include "game/table/GameScene.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"
#include "login/LoginHelper.h"
#include "ui/ZOrder.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

constexpr std::uint16_t kTooFewChipsToEnter = 105;

} // namespace

void GameService::waitForRoom() {
    m_timers.once(kRoomWaitTimer, tableTimes::kRoomWaitSeconds,
                  [this] { giveUp("room.getroom_fail_tips", Exit::PreviousScene); });
    m_listeners.listenAlone(kMatchRoomDataComplete, [this] { connectToServer(); });
}

// Replaces whatever line there is by a new one. The change of phase comes first, so a refused call
// leaves the present line and the waiting steps untouched.
void GameService::connectToServer() {
    if (!m_state.go(TableState::Change::Connect))
        return;
    // These steps came from the old line's events, and the new room's snapshot will replace what
    // they would show.
    m_steps.clear();
    // The new line forgets the remote calls of the old one, so their answers will not come.
    m_timers.cancel(kQuitSpinnerTimer);
    m_view->showLoadingAnimation();
    // The heartbeat stops before the line does, or the silence of a line closed on purpose could
    // count as Lost and connect yet again.
    GameSvrHeartbeater::getInstance().stopHeartBeater();
    disconnect();
    m_facade.regesterServer();
    QB_APP_Game_Proxy::instance().open(playerProfile().get_gamesvr_hostname());
}

void GameService::disconnect() {
    m_facade.unRegesterServer();
    QB_APP_Game_Proxy::instance().shutdown();
}

// Sends the request to enter without waiting for the login's answer. A refusal arrives later, in
// ON_QB_CMD_USER_LOGIN_GAMESVR() or ON_QB_CMD_ENTER_AREA().
void GameService::enterRoom() {
    if (!m_facade.send_QB_CMD_USER_TOKEN_LOGIN_GAMESVR()) {
        // The table would refuse a player it does not know, and say nothing of why.
        disconnect();
        return giveUp("login.token_unsent");
    }
    m_facade.send_QB_CMD_ENTER_AREA(true, true);
}

void GameService::on_session_open() {
    m_view->showLoadingAnimation();
    enterRoom();
    m_facade.send_QB_CMD_APPLY_GAME_READY();
    m_facade.send_QB_CMD_APPLY_TRUSTEE_OFF();
    m_facade.send_QB_CMD_APPLY_FLUSHROOM();
}

// The line came back by itself, so the phase stays as it is and the room is entered again without
// a new connectToServer().
void GameService::on_connect_reopen() {
    m_view->stopLoadingAnimation();
    enterRoom();
    m_facade.send_QB_CMD_APPLY_TRUSTEE_OFF();
}

void GameService::on_connect_close() {
    TipsHelper::makeTips(tr("room.reconnect_tips"));
    // Does nothing while the player is being asked or after leaving, since Connect has no rule
    // from those phases.
    connectToServer();
}

void GameService::on_connect_failed() {
    m_view->stopLoadingAnimation();
    showSelectReconnectDlg();
}

void GameService::showSelectReconnectDlg() {
    // A second failure finds the phase at AskingToReconnect already and is refused, so dialogs do
    // not pile up.
    if (!m_state.go(TableState::Change::AskToReconnect))
        return;
    auto* dialog =
        TipDlgModel::makeDlg(tr("common.common_tip_label"), tr("common.common_reconnect_backtologin_tips"),
                             tr("common.common_backtologin_label"), tr("common.common_reconnect_label"), {547, 342});
    const auto backToLogin = [self = RefPtr(this)] { self->leave(Exit::Login); };
    dialog->closeRequestCallback = backToLogin;
    dialog->setButton1Callback(backToLogin);
    dialog->setButton2Callback([self = RefPtr(this)] {
        // Retry has to come first: it leads from AskingToReconnect to Connecting, and only from
        // there may connectToServer() make its own Connect change.
        if (self->m_state.go(TableState::Change::Retry))
            self->connectToServer();
    });
    dialog->showOnScene(zOrder::sessionNotice);
}

void GameService::startHeartBeater() {
    HeartBeater& heartBeater = GameSvrHeartbeater::getInstance();
    heartBeater.stopHeartBeater();
    // The heartbeater is shared and outlives the table, so it holds the service weakly and a late
    // report finds nothing to call.
    heartBeater.setNetworkStatesChangedCallback([self = WeakPtr(this)](NetworkStateLevel level) {
        if (self)
            self->updateNetWorkState(level);
    });
    heartBeater.startHeartBeater();
}

void GameService::updateNetWorkState(NetworkStateLevel level) {
    if (level == NetworkStateLevel::Worst) {
        TipsHelper::makeTips(tr("room.network_worst_tips"));
    } else if (level == NetworkStateLevel::Lost) {
        TipsHelper::makeTips(tr("room.heartbeat_over_tips"));
        connectToServer();
    }
}

void GameService::ON_QB_CMD_USER_LOGIN_GAMESVR(const QB_Message& message) {
    // A message without a result counts as success, so only a stated refusal gives the table up.
    if (loginResult(message).value_or(0) == 0)
        return;
    disconnect();
    giveUp("room.getroom_fail_tips");
}

void GameService::ON_QB_CMD_ENTER_AREA(const QB_Response& answer) {
    if (answer.result == 0)
        return;
    disconnect();
    giveUp(answer.result == kTooFewChipsToEnter ? "room.chips_not_enough" : "room.getroom_fail_tips");
}

void GameService::ON_QB_CMD_PLAYER_BUYIN(const QB_PlayerBuyin_Request& buyIn) {
    if (buyIn.result != QB_PlayerBuyin_Request::kNotEnoughChips)
        return;
    // The player is in the room already, so the server is asked to let them go while the line is
    // still open.
    m_facade.send_apply_quit_room();
    giveUp("room.chips_not_enough");
}

void GameService::WillEnterBackground() {
    m_state.setInBackground(true);
    QB_APP_Game_Proxy::instance().setDispatchImmediately(true);
    // The line survives the absence only for the sake of a running round; otherwise the return
    // opens a new one.
    if (!isRoundRunning())
        disconnect();
}

void GameService::handle_game_msg_inforeground(const QB_Message& message) {
    const auto* turn = message.as<QB_ActivePlayer_Request>();
    if (turn && turn->seat == m_mySeat && UserDefaultHelper::getIsNotifyOn()) {
        // Withdraws the earlier notice, so that at most one is pending; a negative id means that
        // there is none.
        if (m_pushId >= 0)
            cancelPush(m_pushId);
        m_pushId = registePush(0, tr("nativepush.back_push"));
    }
    if (const auto* departure = message.as<QB_PlayerQuitRoom_Request>(); departure && isMe(departure->userId))
        QB_APP_Game_Proxy::instance().shutdown();
}

// A short absence, up to and including kShortAbsenceSeconds, connects at once. A longer one moves
// to Connecting, where late events are not shown, and asks for the login state before it either
// leaves or connects.
void GameService::applicationWillEnterForeground(long secondsAway) {
    m_state.setInBackground(false);
    QB_APP_Game_Proxy::instance().setDispatchImmediately(false);
    if (secondsAway <= tableTimes::kShortAbsenceSeconds)
        return connectToServer();

    // The events of the absence were dropped, so no later one fits the view.
    if (!m_state.go(TableState::Change::Connect))
        return;
    m_view->showLoadingAnimation();
    LoginHelper::applyLoginState([self = RefPtr(this)] { self->leave(Exit::PreviousScene); },
                                 [self = RefPtr(this)] {
                                     // The player may have left before the answer came. If not,
                                     // the phase is still one from which Connect is legal,
                                     // Connecting included.
                                     if (self->isAtTable())
                                         self->connectToServer();
                                 });
}
