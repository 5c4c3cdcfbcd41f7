/*
 * Takes the player away from the table, to another scene or to another room. When no round is
 * running the server is asked first, and the answer handlers decide between leaving, asking the
 * player and staying; during a round the player confirms instead. The timed exits end in leave,
 * while a change of table ends in quitRoomAndReconnect. Both start with a state change that has to
 * succeed, so a late timer or answer cannot act twice on the same departure.
 */
#include "app/Screens.h"
#include "app/Tr.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "game/service/GameService.h"
#include "game/table/GameData.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"
#include "roomlist/RoomListScene.h"
#include "ui/dialogs/TipDlg.h"
#include "ui/tips/TipsHelper.h"

using namespace engine;

namespace {

void showNetworkError() {
    TipsHelper::makeTips(tr("common.common_network_err_tips"));
}

} // namespace

// Two conditions, because the phase alone does not tell whether the table is on screen. With
// another scene running, the view's parent is not the running scene and this is false.
bool GameService::isAtTable() const {
    return m_state.phase() != TablePhase::Left && m_view->parent() == runningScene();
}

void GameService::leave(Exit exit) {
    // The order matters: the phase is not touched unless the table is on screen.
    if (!isAtTable() || !m_state.go(TableState::Change::Leave))
        return;
    if (exit == Exit::PreviousScene)
        director().popScene();
    else if (exit == Exit::RoomList)
        director().replaceScene(create<RoomListScene>(m_gameMode));
    else
        screens().showLogin(false);
}

// Nothing is decided yet. leave checks again when the time is up, so a player who has gone by then
// is not moved a second time.
void GameService::leaveAfter(float seconds, Exit exit) {
    m_timers.once(seconds, [this, exit] { leave(exit); });
}

void GameService::giveUp(const std::string& tipKey, Exit exit) {
    TipsHelper::makeTips(tr(tipKey));
    leaveAfter(tableTimes::kReadTipSeconds, exit);
}

void GameService::confirm(const std::string& questionKey, std::function<void()> onConfirm) {
    // The button's callback holds a reference to the service, because the onConfirm functions
    // passed in capture a bare this.
    TipDlg::makeDlg(tr("room.tips_tile"), tr(questionKey), tr("common.common_cancel_btn_label"),
                    tr("common.common_confirm_btn_label"), {642, 383})
        ->setButton2Callback([keptAlive = RefPtr(this), onConfirm] { onConfirm(); });
}

// The quit is sent first and the scene changes after a delay, so the message has time to go out.
void GameService::confirmQuit(Exit exit) {
    confirm("room.tips_exit_room", [this, exit] {
        m_facade.send_apply_quit_room();
        leaveAfter(tableTimes::kSendSeconds, exit);
    });
}

// Wraps an answer handler so that it is skipped if the service is gone, or the table no longer on
// screen, when the answer comes.
QB_APP_Game_Proxy::RpcCallback GameService::whileAtTable(void (GameService::*handler)(const SocketResponse&)) {
    return [self = WeakPtr(this), handler](const SocketResponse& response) {
        if (self && self->isAtTable())
            std::invoke(handler, self.get(), response);
    };
}

void GameService::gobackToHall() {
    if (isRoundRunning())
        return confirmQuit(Exit::PreviousScene);
    // The spinner waits on a named timer, so a quick answer can cancel it before it is seen.
    m_timers.once(kQuitSpinnerTimer, tableTimes::kLeaveSpinner, [this] { m_view->showLoadingAnimation(); });
    m_facade.askToQuitRoom(whileAtTable(&GameService::on_tryQuitRoom_reponse));
}

void GameService::on_tryQuitRoom_reponse(const SocketResponse& response) {
    // Cancelling covers an answer that beats the spinner, and stopping the animation covers one
    // that comes after it.
    m_timers.cancel(kQuitSpinnerTimer);
    m_view->stopLoadingAnimation();
    // No answer leaves the player at the table with a tip. Result 0 goes to the room list, and
    // another result, say 3, asks the player whether to quit regardless.
    const auto answer = response.answer();
    if (!answer)
        showNetworkError();
    else if (answer->result == 0)
        leaveAfter(tableTimes::kSendSeconds, Exit::RoomList);
    else
        confirmQuit(Exit::RoomList);
}

void GameService::tryChangeRoom() {
    // A running round is tested first, so a refusal leaves the phase as it was.
    if (isRoundRunning() || !m_state.go(TableState::Change::ChangeTable))
        return;
    m_view->showLoadingAnimation();
    m_facade.askToQuitRoom(whileAtTable(&GameService::on_tryQuitRoomForChangeRoom));
}

void GameService::on_tryQuitRoomForChangeRoom(const SocketResponse& response) {
    if (response.code == SocketResponse::kAnswered)
        return m_facade.askForOtherRoom(GameData::getInstance().getBlind(),
                                        whileAtTable(&GameService::on_changeRoom_hroom_reponse));
    // The phase has to be taken back from ChangeTable, as the player stays at this table.
    m_state.go(TableState::Change::TableChangeFailed);
    m_view->stopLoadingAnimation();
    showNetworkError();
}

void GameService::on_changeRoom_hroom_reponse(const SocketResponse& response) {
    const auto match = response.answer<QB_GetAutoMatchRoom_Response>();
    if (match && match->result == 0)
        return quitRoomAndReconnect({match->address, match->roomId});
    // By now the server has answered the request to quit the old room, so the way out is the room
    // list and not the old table.
    m_state.go(TableState::Change::TableChangeFailed);
    showNetworkError();
    leaveAfter(tableTimes::kSendSeconds, Exit::RoomList);
}

// The quit goes out before the server is unregistered, and the new host and room are stored before
// connectToServer runs from the timer. m_trace is cleared so that the end of a later round does
// not follow the same friend again.
void GameService::quitRoomAndReconnect(const RoomAddress& room) {
    if (!m_state.go(TableState::Change::Connect))
        return;
    m_facade.send_apply_quit_room();
    playerProfile().set_gamesvr_hostname(room.server);
    playerProfile().set_room_id(room.roomId);
    m_facade.unRegesterServer();
    m_trace.reset();
    m_timers.once(tableTimes::kSendSeconds, [this] { connectToServer(); });
}

void GameService::followFriend(const std::string& address, std::int32_t roomId) {
    if (roomId == playerProfile().get_room_id())
        return;
    const RoomAddress room{address, roomId};
    if (!isRoundRunning())
        return quitRoomAndReconnect(room);
    // The round may end while the question is open, so it is tested again on the answer. If it
    // still runs, the room is kept in m_trace and endRound goes there.
    confirm("room.tips_trace_room", [this, room] {
        if (isRoundRunning())
            m_trace = room;
        else
            quitRoomAndReconnect(room);
    });
}
