/*
 * Sets up and tears down one visit to a table and answers who sits where. init builds the view for
 * the mode and the chat layer before it waits for a room, and onExit undoes the visit. The lookups
 * work on m_players, which is keyed by seat, and use -1 for "not found".
 */
#include "game/service/GameService.h"

#include "data/CurrentPlayerInfoMgr.h"
#include "data/CurrentUser.h"
#include "data/PlayerInfoMgr.h"
#include "game/classic/TamoGameView.h"
#include "game/extras/ComunicationLayer.h"
#include "game/newways/NewWaysGameView.h"
#include "game/service/GameSvrHeartbeater.h"

using namespace engine;

bool GameService::init(GAME_MODE mode) {
    m_gameMode = mode;
    if (mode == GAME_MODE::NewWays)
        m_view = create<NewWaysGameView>();
    else
        m_view = create<TamoGameView>();
    m_chatLayer = create<ComunicationLayer>();
    m_chatLayer->setSendChatCallback([this](const std::string& text, bool preset) { sendChat(text, preset); });
    m_chatLayer->setSendEmotionCallback(
        [this](FaceEmotionType type, const std::string& name) { sendFace(type, name); });
    waitForRoom();
    return true;
}

void GameService::onExit() {
    // The state changes first, so whatever the teardown below sets off already finds the table
    // left.
    m_state.go(TableState::Change::Leave);
    m_timers.cancelAll();
    m_listeners.clear();
    m_steps.clear();
    disconnect();
    // The proxy, the heartbeater and the hub are shared and outlive this visit, so their settings
    // and callbacks are taken back here.
    QB_APP_Game_Proxy::instance().setDispatchImmediately(false);
    GameSvrHeartbeater::getInstance().setNetworkStatesChangedCallback({});
    GameSvrHeartbeater::getInstance().stopHeartBeater();
    playerHub().remove_event_handler(UserInfoEvent::FreeChips, *this);
    playerHub().remove_event_handler(UserInfoEvent::Props, *this);
    PlayerInfoMgr::instance().unRegesterAll();
}

bool GameService::isMe(std::int32_t userId) {
    return userId == currentUserId();
}

bool GameService::isRoundRunning() const {
    return m_state.gameStatus() == userStatesEnum::Playing;
}

void GameService::setGameStatus(userStatesEnum status) {
    // Stored before the event is raised, so listeners that ask getState see the new status.
    m_state.setGameStatus(status);
    events().raise(TableEvent::kGameStateChange, status);
}

int GameService::getSeatidByUserid(std::int32_t userId) const {
    for (const auto& [seat, player] : m_players)
        if (player.userId == userId)
            return seat;
    return -1;
}

std::int32_t GameService::getUseridBySeatid(int seat) const {
    return m_players.contains(seat) ? m_players.at(seat).userId : -1;
}

std::vector<std::int32_t> GameService::getPlayersID() const {
    std::vector<std::int32_t> userIds;
    for (const auto& [seat, player] : m_players)
        userIds.push_back(player.userId);
    return userIds;
}

UserInfo* GameService::playerOf(std::int32_t userId) {
    // An unknown user gives seat -1, which is no key of the map, so the search ends in null. The
    // pointer holds until that seat's entry is erased.
    const auto found = m_players.find(getSeatidByUserid(userId));
    return found == m_players.end() ? nullptr : &found->second;
}

std::vector<int> GameService::seatsOf(const std::vector<std::int32_t>& userIds) const {
    std::vector<int> seats;
    // Users without a seat are skipped, so three ids with one unseated give two seats; don't pair
    // the lists by index.
    for (const std::int32_t userId : userIds)
        if (const int seat = getSeatidByUserid(userId); isSeat(seat))
            seats.push_back(seat);
    return seats;
}

void GameService::handle_freechip_update(const FreeChipDatas& chips) {
    // The largest award is above zero as soon as one is: 0, 0, 50, 0, 0 gives true.
    m_view->onFreechipUpdate(
        std::max({chips.signAward, chips.loginAward, chips.task, chips.activityCenter, chips.registerAward}) > 0);
}
