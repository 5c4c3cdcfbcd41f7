/*
 * Keeps track of who sits where and shows it. m_players holds the players by seat and m_mySeat the
 * player's own; a snapshot of the room rebuilds both, and arrivals and departures change them one
 * at a time. Profile, gift and chips news comes by user, is matched to a seated player and is
 * dropped if there is none. Snapshots and arrivals are shown as queued steps, while a departure
 * acts at once unless the arrival before it is still waiting.
 */
#include "data/CurrentPlayerInfoMgr.h"
#include "data/PlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Director.h"
#include "game/service/GameService.h"
#include "game/table/GameData.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

// A player's state between rounds.
constexpr int kReady = 1;
constexpr int kWantsQuickStart = 5;

constexpr int kBigResultTag = 9201;

} // namespace

// A snapshot replaces what is known of the table. It is cleaned here, because the code that shows
// it passes the seats to the view without testing them again.
void GameService::ON_QB_CMD_FLUSH_ROOM(const Snapshot& room) {
    Snapshot sound = room;
    std::erase_if(sound.players, [](const Snapshot::Player& player) { return !isSeat(player.seat); });
    if (!isSeat(sound.activeSeat))
        sound.activeSeat = -1;

    // The room has come, so the wait for it ends.
    m_timers.cancel(kRoomWaitTimer);
    // A new line asked to be ready as it opened, but one that came back by itself did not.
    const bool cameBack = m_state.phase() == TablePhase::Seated;
    // The old phase has to be read before this line changes it, and the new one has to be in place
    // before waitforMutex, which drops steps outside the room. The steps cleared next belong to
    // the state that the snapshot replaces.
    m_state.go(TableState::Change::ShowRoom);
    m_steps.clear();
    waitforMutex([this, sound, cameBack] { return showRoom(sound, cameBack); });
}

// Players have to be seated before anything about them is shown. The step lasts as long as the
// entry animation, plus kRejoinRound if a round is running.
float GameService::showRoom(const Snapshot& room, bool cameBack) {
    const float seconds = m_view->playEnterAnimation();
    initGameRoom();
    GameData::getInstance().setBlind(room.blind);
    GameData::getInstance().setSelectType({});
    m_view->setRoomInfo(room.blind, playerProfile().get_room_id());
    // Without me in the snapshot there is no seat to show the table from, so the line is closed
    // and the player is sent off after a tip.
    if (!seatPlayers(room)) {
        disconnect();
        giveUp("room.getroom_fail_tips");
        return seconds;
    }

    // A game state of 0 takes neither branch, so no ready marks are touched for it.
    if (room.isRoundRunning())
        showRunningRound(room);
    else if (room.gameState != 0)
        showWaitingPlayers(room);
    showPlayerStates(room);
    // Between rounds the snapshot closes the report, which is where the player chooses whether to play on.
    if (cameBack && room.gameState == static_cast<int>(userStatesEnum::Idle))
        m_view->offerNextRound();
    // Registered after the seating, since the callbacks look the player up and ignore a user who
    // is not there.
    PlayerInfoMgr::instance().regesterInfoBatch(getPlayersID(), *this,
                                                std::bind_front(&GameService::on_playerInfo_updated, this),
                                                std::bind_front(&GameService::on_playerGift_updated, this));
    m_view->stopLoadingAnimation();
    return room.isRoundRunning() ? seconds + tableTimes::kRejoinRound : seconds;
}

bool GameService::seatPlayers(const Snapshot& room) {
    m_players.clear();
    m_mySeat = -1;
    // If this finds nobody, the players stay empty and m_mySeat stays -1.
    const auto me = std::ranges::find_if(room.players, isMe, &Snapshot::Player::userId);
    if (me == room.players.end())
        return false;

    // The view places the others by my seat, so I come first.
    m_mySeat = me->seat;
    // My chips come from the profile; those of the others come from the snapshot.
    seatPlayer({me->userId, me->seat, playerProfile().get_user_total_chips(), me->name});
    // The first player in a seat keeps it. If two entries name seat 2, the second is skipped, and
    // so is anyone who names mine.
    for (const Snapshot::Player& player : room.players)
        if (!isMe(player.userId) && !m_players.contains(player.seat))
            seatPlayer({player.userId, player.seat, player.chips, player.name});
    return true;
}

void GameService::showWaitingPlayers(const Snapshot& room) {
    for (const Snapshot::Player& player : room.players) {
        // Wanting a quick start counts as ready too: state 5 sets both marks, state 1 sets ready
        // alone, and another value clears both.
        const bool quick = player.readyState() == kWantsQuickStart;
        m_view->setPlayerReady(player.seat, quick || player.readyState() == kReady);
        m_view->setPlayerQuick(player.seat, quick);
    }
    m_view->hideFinalReportView();
}

void GameService::showRunningRound(const Snapshot& room) {
    m_view->hideFinalReportView();
    m_view->reconnectionHandle(room.players, room.hand, room.pool, room.drawPileCount, room.activeSeat,
                               room.actionFlags, room.offeredMelds);
    m_view->enableMyselfSelectPoker();
    // The active seat is -1 if the snapshot named an impossible one, and then no turn is shown.
    // Otherwise the turn starts from the seconds already spent.
    if (room.isTurnRunning() && isSeat(room.activeSeat))
        m_view->activatyUser(room.activeSeat, room.secondsSpent, turnSeconds());
}

void GameService::showPlayerStates(const Snapshot& room) {
    // The status is set before the loop, which reads it back for every seat. A game state of 0
    // leaves the earlier status in place.
    if (room.gameState != 0)
        setGameStatus(room.isRoundRunning() ? userStatesEnum::Playing : static_cast<userStatesEnum>(room.gameState));
    for (const Snapshot::Player& player : room.players) {
        if (player.isTrustee())
            m_view->showPlayerTookover(player.seat);
        else
            m_view->cancelPlayerTookover(player.seat);
        m_view->setPlayerStatus(player.seat, static_cast<SeatStatus>(m_state.gameStatus()));
    }
}

// Replaces whoever was recorded in that seat.
float GameService::seatPlayer(const UserInfo& player) {
    m_players[player.seatId] = player;
    return m_view->makePlayer(player);
}

float GameService::ON_QB_CMD_PLAYER_SITDOWN(const QB_PlayerSitDown_Request& arrival) {
    // The message brings no chips, so the player starts with 0 until on_playerInfo_updated fills
    // in the amount and the picture.
    const float seconds = seatPlayer({arrival.userId, arrival.seat, 0, arrival.name});
    m_view->setPlayerReady(arrival.seat, true);
    m_view->setPlayerQuick(arrival.seat, false);
    if (isMe(arrival.userId)) {
        // Removed first, so that sitting down again does not register the handler twice.
        playerHub().remove_event_handler(UserInfoEvent::Props, *this);
        playerHub().register_event_handler(UserInfoEvent::Props, *this, true);
    }
    PlayerInfoMgr& profiles = PlayerInfoMgr::instance();
    profiles.regesterBaseInfo(arrival.userId, *this, std::bind_front(&GameService::on_playerInfo_updated, this), true);
    profiles.regesterGiftInfo(arrival.userId, *this, std::bind_front(&GameService::on_playerGift_updated, this));
    return seconds;
}

void GameService::ON_QB_CMD_PLAYER_QUIT_ROOM(const QB_PlayerQuitRoom_Request& departure) {
    const std::int32_t userId = departure.userId;
    if (!isMe(userId) && !playerOf(userId)) {
        // The arrival may still be waiting to be shown, and the seat must not be taken after it is left.
        return waitforMutex([this, userId] {
            unseatPlayer(userId);
            return 0.f;
        });
    }
    unseatPlayer(userId);
    if (isMe(userId))
        leave(Exit::RoomList);
}

void GameService::unseatPlayer(std::int32_t userId) {
    const int seat = getSeatidByUserid(userId);
    // Nothing erased means nobody to take away, so a second departure of the same user stops here.
    // Otherwise the registrations made when the player was seated are undone below.
    if (!m_players.erase(seat))
        return;
    m_view->onPlayerStandUP(seat);
    if (isMe(userId))
        playerHub().remove_event_handler(UserInfoEvent::Props, *this);
    PlayerInfoMgr::instance().unRegesterBaseInfo(userId, *this);
    PlayerInfoMgr::instance().unRegesterGiftInfo(userId, *this);
}

void GameService::ON_QB_CMD_PLAYER_GAME_READY(const QB_PlayerGameReady_Request& ready) {
    m_view->setPlayerReady(ready.seat, true);
    // The rest concerns me alone: my status changes and the big result is taken off the scene.
    if (ready.seat != m_mySeat)
        return;
    setGameStatus(userStatesEnum::Ready);
    runningScene()->removeChild(kBigResultTag);
}

void GameService::ON_QB_CMD_PLAYER_START_EASY(const QB_PlayerGameReady_Request& ready) {
    m_view->setPlayerQuick(ready.seat, true);
}

void GameService::ON_QB_CMD_RESET_START_EASY() {
    m_view->resetPlayerQuick();
}

void GameService::ON_QB_CMD_PLAYER_TRUSTEE_ON(const QB_PlayerTrusteeOn_Request& trustee) {
    m_view->showPlayerTookover(trustee.seat);
}

void GameService::ON_QB_CMD_PLAYER_TRUSTEE_OFF(const QB_PlayerTrusteeOn_Request& trustee) {
    m_view->cancelPlayerTookover(trustee.seat);
}

// The amount is a new total that replaces the old one, unlike the accounts in bookOthersChips,
// which are added.
void GameService::ON_QB_CMD_PLAYER_CHIPS_CHANGE(const QB_PlayerChipsChange_Request& change) {
    if (UserInfo* player = playerOf(change.userId)) {
        player->chips = static_cast<std::int64_t>(change.totalChips);
        m_view->updatePlayerInfo(*player);
    }
}

// Changes nothing at the table; the whole message is passed to whoever listens for the event.
void GameService::ON_QB_CMD_USER_BANKRUPT(const QB_UserBankrupt_Request& bankruptcy) {
    events().raise(kShowBankruptDlgEvent, bankruptcy);
}

void GameService::on_player_levelup(const QB_PlayerUpgrade_Request& upgrade) {
    if (const UserInfo* player = playerOf(upgrade.userId))
        m_view->on_playerLevelUp(player->seatId);
}

// The answer can come after the player has left, and then it is ignored. Otherwise its chips
// overwrite the recorded ones, including the 0 set on sitting down.
void GameService::on_playerInfo_updated(const UserBaseInfoS& profile) {
    if (UserInfo* player = playerOf(profile.userId)) {
        player->imageId = profile.imageId;
        player->imageUrl = profile.headUrl;
        player->chips = profile.chips;
        m_view->updatePlayerInfo(*player);
    }
}

// The news names a user and the view wants a seat, so the gift is dropped if the user has none.
void GameService::on_playerGift_updated(std::int32_t userId, const GiftData& gift) {
    if (const UserInfo* player = playerOf(userId))
        m_view->updateUserGift(player->seatId, gift);
}
