/*
 * Runs a round from both sides: the player's moves and buttons become requests to the server, and
 * the server's messages become steps shown by the view. A step returns the seconds it takes.
 * Bookkeeping that should not wait for the queue sits in the onArrival overloads, which run as the
 * message comes in. Each end of a round passes through endRound, which also starts a move to a
 * friend's table if one was put off.
 */
#include "cards/TurnTimes.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/PlayerInfoMgr.h"
#include "game/service/GameService.h"
#include "game/table/GameView.h"
#include "game/table/TableTimes.h"

using namespace engine;

// Called by showRoom for each snapshot, so it has to stand being repeated on the same service.
void GameService::initGameRoom() {
    removeAllRoomPops();
    // Removed before it is added, so that a repeated setup does not leave the service registered
    // twice.
    playerHub().remove_event_handler(UserInfoEvent::FreeChips, *this);
    playerHub().register_event_handler(UserInfoEvent::FreeChips, *this);
    startHeartBeater();
    listenToMoves();
    listenToButtons();
    listenToSocialEvents();
}

void GameService::listenToMoves() {
    using Facade = GameMessageFacade;
    // Generic because the events carry different arguments. Whatever an event carries is passed on
    // to the bound facade method.
    const auto sendOn = [this](auto event, auto send) {
        m_listeners.listenAlone(event, std::bind_front(send, &m_facade));
    };
    sendOn(TableEvent::kDig, &Facade::send_QB_CMD_APPLY_DIG_CARD);
    sendOn(TableEvent::kPick, &Facade::send_QB_CMD_APPLY_PICK_CARD);
    sendOn(TableEvent::kEat, &Facade::send_QB_CMD_APPLY_EAT_CARD);
    sendOn(TableEvent::kPost, &Facade::send_QB_CMD_APPLY_POST_CARD);
    // A kelvo goes out as the same request as a post; the server gets no separate command for it
    // from here.
    sendOn(TableEvent::kKelvo, &Facade::send_QB_CMD_APPLY_POST_CARD);
    sendOn(TableEvent::kDiscard, &Facade::send_QB_CMD_APPLY_DISCARD_CARD);
    sendOn(TableEvent::kKnock, &Facade::send_QB_CMD_APPLY_KNOCK);
    sendOn(TableEvent::kSilentKnock, &Facade::send_QB_CMD_APPLY_TRY_KNOCK);
    sendOn(TableEvent::kKnockPost, &Facade::send_QB_CMD_APPLY_KNOCK_AFTER_DISCARD);
    sendOn(TableEvent::kRushKnock, &Facade::send_QB_CMD_APPLY_RUSH_KNOCK);
    sendOn(TableEvent::kQuickStart, &Facade::send_QB_CMD_APPLY_START_EASY);
    sendOn(TableEvent::kCancelTookover, &Facade::send_QB_CMD_APPLY_TRUSTEE_OFF);
}

void GameService::listenToButtons() {
    // Playing on also takes back control from the trustee. The view is updated at once, without
    // waiting for the server to confirm either request.
    m_listeners.listenAlone(TableEvent::kReportAgain, [this] {
        m_facade.send_QB_CMD_APPLY_GAME_READY();
        m_facade.send_QB_CMD_APPLY_TRUSTEE_OFF();
        m_view->cancelPlayerTookover(m_mySeat);
        m_view->onMyselfReady();
        m_view->showQuickStartBtn();
    });
    m_listeners.listenAlone(TableEvent::kReportGoBack, [this] { gobackToHall(); });
    m_listeners.listenAlone(TableEvent::kGoBack, [this] { gobackToHall(); });
    m_listeners.listenAlone(TableEvent::kChangeRoom, [this] { tryChangeRoom(); });
}

// The command table names onArrival without arguments, and the message type of the step beside it
// selects the overload.
void GameService::onArrival(const QB_StartGameMatch_Request&) {
    PlayerInfoMgr::instance().notifyForceupdate();
}

// Chips are booked on arrival, so the totals are up to date even while earlier moves are still
// being shown.
void GameService::onArrival(const QB_GameKnockOver_Request& end) {
    bookOthersChips(end.accounts);
}

void GameService::onArrival(const QB_GameBoringOver_Request& end) {
    PlayerInfoMgr::instance().notifyForceupdate();
    bookOthersChips(end.accounts);
}

// Serves both silent endings, since their steps take the same message type. The accounts are
// copied into a vector because bookOthersChips takes one.
void GameService::onArrival(const QB_GameSilentKnockOver_Request& end) {
    bookOthersChips(std::vector<GameAccountInfo>(end.accounts.begin(), end.accounts.end()));
}

float GameService::ON_QB_CMD_START_GAME_MATCH(const QB_StartGameMatch_Request&) {
    m_view->onStartGame();
    setGameStatus(userStatesEnum::Playing);
    return tableTimes::kShortestStep;
}

float GameService::ON_QB_CMD_DEAL_CARDS(const QB_DealCards_Request& deal) {
    // The view starts the round before any card is dealt, and the time of the dealing is the
    // length of the step.
    m_view->onStartRound();
    return m_view->distributeCards(deal.hand, deal.drawPileCount, deal.firstPoolCard, deal.seats);
}

float GameService::turnSeconds() const {
    return m_gameMode == GAME_MODE::Classic ? turnTimes::kTurnSeconds : turnTimes::kDiscardSeconds;
}

// My own turn also carries the allowed actions and the melds on offer; another player's turn shows
// the seat and its time. The zero is the time already spent, where showRunningRound passes the
// seconds from the snapshot.
float GameService::ON_QB_CMD_ACTIVE_PLAYER(const QB_ActivePlayer_Request& turn) {
    if (turn.seat == m_mySeat)
        m_view->activatyUser(turn.actionFlags, turn.offeredMelds, turn.seat, 0, turnSeconds());
    else
        m_view->activatyUser(turn.seat, 0, turnSeconds());
    return tableTimes::kShortestStep;
}

float GameService::ON_QB_CMD_PLAYER_DIG_CARD(const QB_PlayerDigCard_Request& move) {
    return m_view->onDig(move);
}

// Shares the view's onDig with the dig; the message type is what differs between the two calls.
float GameService::ON_QB_CMD_PLAYER_PICK_CARD(const QB_PlayerPickCard_Request& move) {
    return m_view->onDig(move);
}

float GameService::ON_QB_CMD_PLAYER_EAT_CARD(const QB_PlayerEatCard_Request& move) {
    return m_view->onEat(move);
}

float GameService::ON_QB_CMD_PLAYER_POST_CARD(const QB_PlayerPostCard_Request& move) {
    return m_view->onPost(move);
}

float GameService::ON_QB_CMD_PLAYER_DISCARD_CARD(const QB_PlayerDiscardCard_Request& move) {
    return m_view->onDiscard(move);
}

// Not a queued step: the progress is reset as soon as the message comes.
void GameService::ON_QB_CMD_PLAYER_TRY_KNOCK(const QB_PlayerTryKnock_Request& knock) {
    m_view->resetProgress(knock.seat);
}

// The status turns idle before the report is shown. A move to a friend's table is queued as a step
// of its own, so it does not cut into this one.
float GameService::ON_QB_CMD_GAME_KNOCK_OVER(const QB_GameKnockOver_Request& end) {
    endRound();
    return m_view->onKnockOver(end);
}

float GameService::ON_QB_CMD_GAME_BORING_OVER(const QB_GameBoringOver_Request& end) {
    endRound();
    return m_view->onBoringOver(end);
}

float GameService::ON_QB_CMD_GAME_SILENT_KNOCK_OVER(const QB_GameSilentKnockOver_Request& end) {
    endRound();
    return m_view->onKnockOver(end);
}

float GameService::ON_QB_CMD_GAME_SILENT_BORING_OVER(const QB_GameSilentKnockOver_Request& end) {
    endRound();
    return m_view->onBoringOver(end);
}

void GameService::bookOthersChips(const std::vector<GameAccountInfo>& accounts) {
    for (const GameAccountInfo& account : accounts) {
        // My seat is left out, and so is a seat where nobody is known to sit, for which at would
        // throw.
        if (account.seat == m_mySeat || !m_players.contains(account.seat))
            continue;
        // The account is a change and not a total. A player with 1000 chips and an account of 200
        // ends at 1200; a negative amount wraps round in the sum and comes back right, so -200
        // gives 800.
        UserInfo& player = m_players.at(account.seat);
        // Unsigned, so that no amount that a server names can overflow.
        player.chips = static_cast<std::int64_t>(static_cast<std::uint64_t>(player.chips) + account.chips);
        m_view->updatePlayerInfo(player);
    }
}

void GameService::endRound() {
    setGameStatus(userStatesEnum::Idle);
    // The step keeps its own copy of the room. quitRoomAndReconnect takes it by reference and
    // clears m_trace on the way, so a reference into m_trace would not last.
    if (m_trace)
        waitforMutex([this, room = *m_trace] {
            quitRoomAndReconnect(room);
            return 0.f;
        });
}
