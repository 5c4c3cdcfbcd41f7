/*
 * Turns the state of the table into messages for its seats. The announce methods run after m_round
 * has changed, so what they read is the state after the move. An event with choices goes out
 * twice: to the other seats without them, then to the mover with them. Delivery ends in send,
 * which drops what a seat can't receive; a person who comes back gets a snapshot of the whole
 * table instead of the events they missed.
 */
#include "server/World.h"
#include "server/rules/CardLists.h"
#include "server/table/Table.h"

namespace server {
namespace {

// The state of a room between rounds, and of a player in its snapshot.
constexpr std::uint8_t kRoomIdle = 1;
constexpr std::uint8_t kRoomReady = 2;
constexpr std::uint8_t kPlayerReady = 1;
constexpr std::uint8_t kPlayerQuickStart = 5;

/// An event about the seat's move, with the size of its hand and its score.
template <class Event>
Event moveEvent(const Round& round, int seat) {
    Event event;
    event.seat = seat;
    // The round has already made the move, so this counts the hand as the move left it.
    event.handCount = round.hand(seat).cards.size();
    // Decided at compile time: an event type without a meld member has no score filled in.
    if constexpr (requires { event.meld; })
        event.scores = {{.seat = event.seat, .newScore = static_cast<std::int16_t>(round.hand(seat).laidScore())}};
    return event;
}

} // namespace

void Table::send(int seat, const QB_Message& message) {
    // Bots, people who have quit and those offline are skipped silently, so callers need not
    // check. The seat itself must exist, or at() throws.
    if (const Seat& receiver = m_seats.at(seat); receiver.isPerson() && receiver.isOnline)
        m_world.gameServer.push(receiver.player.id, message);
}

void Table::sendToAll(const QB_Message& message, std::optional<int> except) {
    for (const int seat : m_seats | std::views::keys)
        if (seat != except)
            send(seat, message);
}

/// Only the mover learns what they may do next, and with that any card that the event keeps behind its flags.
template <class Event>
void Table::sendWithChoices(Event event, int mover) {
    // The others must be served before the flags and melds are filled in below, or they would see
    // the mover's choices.
    sendToAll(event, mover);
    event.actionFlags = m_round->actionFlags();
    if constexpr (requires { event.offeredMelds; })
        event.offeredMelds = m_round->offers();
    send(mover, event);
}

void Table::announceDeal() {
    sendToAll(QB_StartGameMatch_Request());
    QB_DealCards_Request event;
    for (const int seat : m_seats | std::views::keys)
        event.seats.push_back(seat);
    event.firstPoolCard = m_round->pool().front();
    event.drawPileCount = m_round->pile().size();
    // One event is reused, and its hand is overwritten before each send, so that each seat
    // receives its own cards alone.
    for (const auto& [seat, hand] : m_round->hands()) {
        event.hand = hand.cards;
        send(seat, event);
    }
}

void Table::announceTurn() {
    QB_ActivePlayer_Request event;
    event.seat = m_round->turn();
    sendWithChoices(event, event.seat);
}

void Table::announceMove(int seat, const Move& move) {
    switch (move.kind) {
    case Move::Kind::Dig: {
        auto event = moveEvent<QB_PlayerDigCard_Request>(*m_round, seat);
        event.drawPileCount = m_round->pile().size();
        event.card = move.card;
        return sendWithChoices(event, seat);
    }
    case Move::Kind::Pick: {
        QB_PlayerPickCard_Request event;
        event.seat = seat;
        event.card = move.card;
        return sendWithChoices(event, seat);
    }
    case Move::Kind::Eat: {
        auto event = moveEvent<QB_PlayerEatCard_Request>(*m_round, seat);
        event.meld = move.meld;
        event.takenCards = move.taken;
        event.poolLeft = m_round->pool();
        return sendWithChoices(event, seat);
    }
    case Move::Kind::Post: {
        auto event = moveEvent<QB_PlayerPostCard_Request>(*m_round, seat);
        event.meld = move.meld;
        return sendWithChoices(event, seat);
    }
    // Carries no choices. When the turn passes on, play calls announceTurn next, which gives the
    // new mover theirs.
    case Move::Kind::Discard: {
        auto event = moveEvent<QB_PlayerDiscardCard_Request>(*m_round, seat);
        event.card = move.card;
        return sendToAll(event);
    }
    case Move::Kind::TryKnock: {
        QB_PlayerTryKnock_Request event;
        event.seat = seat;
        return sendToAll(event);
    }
    case Move::Kind::Knock: // told by the end of the round
        return;
    }
}

// Reads m_lastOutcome, so finishRound must have stored and settled it first. In NewWays a knock
// and a draw share one event type and differ by its command; the other modes use two types.
void Table::announceEnd(const Move& lastMove) {
    const auto& [knocker, accounts] = m_lastOutcome;
    if (m_mode == GAME_MODE::NewWays) {
        QB_GameSilentKnockOver_Request event(knocker ? QB_CMD_GAME_SILENT_KNOCK_OVER : QB_CMD_GAME_SILENT_BORING_OVER);
        event.seat = m_round->turn();
        event.card = lastMove.card;
        event.accounts = accounts;
        if (knocker)
            event.cards = joined(accounts.front().firstCards, accounts.front().secondCards);
        sendToAll(event);
    } else if (knocker) {
        QB_GameKnockOver_Request event;
        event.seat = *knocker;
        event.card = lastMove.card;
        event.accounts.assign(accounts.begin(), accounts.end());
        sendToAll(event);
    } else {
        // Once a round has its outcome, play no longer calls announceMove, so the last move of a
        // drawn round is told here. This relies on turn() still naming the seat that made it.
        announceMove(m_round->turn(), lastMove);
        QB_GameBoringOver_Request event;
        event.accounts.assign(accounts.begin(), accounts.end());
        sendToAll(event);
    }
}

QB_FlushRoom_Request::Player Table::describe(int number) const {
    const Seat& seat = m_seats.at(number);
    QB_FlushRoom_Request::Player player{.userId = seat.player.id, .name = seat.player.name, .chips = seat.player.chips};
    player.seat = number;
    if (seat.isReady)
        player.state = seat.wantsQuickStart ? kPlayerQuickStart : kPlayerReady;
    if (seat.isTrustee)
        player.state |= QB_FlushRoom_Request::Player::kTrustee;
    // Between rounds these members keep their defaults, although m_round may still hold the hands
    // of the last round.
    if (isPlaying()) {
        const Hand& hand = m_round->hand(number);
        player.handCount = hand.cards.size();
        player.melds = hand.melds;
        player.score = hand.laidScore();
    }
    return player;
}

void Table::sendSnapshot(int seat) {
    QB_FlushRoom_Request room;
    room.blind = m_room.blind;
    room.gameState = m_seats.at(seat).isReady ? kRoomReady : kRoomIdle;
    room.activeSeat = -1;
    for (const int number : m_seats | std::views::keys)
        room.players.push_back(describe(number));

    if (isPlaying()) {
        room.gameState = QB_FlushRoom_Request::kTurnState;
        room.activeSeat = m_round->turn();
        // The step may start in the future: half a second after a deal with an allowance of 2, the
        // difference is -1.5 and becomes 0. In the grace period after the step it would exceed the
        // step's length, so it is capped there.
        room.secondsSpent = std::clamp(m_world.agenda.now() - m_stepStart, 0.0, m_round->stepSeconds());
        room.drawPileCount = m_round->pile().size();
        room.hand = m_round->hand(seat).cards;
        room.pool = m_round->pool();
        if (seat == m_round->turn()) {
            room.actionFlags = m_round->actionFlags();
            room.offeredMelds = m_round->offers();
        }
    }
    // The seat must already be marked online, as enter does, or send drops the snapshot.
    send(seat, room);
}

} // namespace server
