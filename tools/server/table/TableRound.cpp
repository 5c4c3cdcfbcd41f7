/*
 * Drives a round from the deal to the settlement. Each step arms the one timer m_next, which makes
 * the move for a bot or trustee, or calls timeOut for a person; play then applies the move,
 * announces it and starts the next step. A round therefore always ends, even if nobody answers,
 * and finishRound hands over to planDeal.
 */
#include "server/World.h"
#include "server/table/Table.h"

namespace server {
namespace {

constexpr double kBotMoveSeconds = 1;
/// The client starts its count-down only when it has shown the deal, or the last move.
constexpr double kDealAllowance = 2;
constexpr double kTimeOutGrace = 1;

} // namespace

void Table::deal() {
    std::vector<int> numbers;
    for (auto& [number, seat] : m_seats) {
        // Chips can be spent or banked after getting ready.
        if (seat.isPerson() && seat.player.chips < m_room.min) {
            // This erases from the map being looped over, so the loop must be left at once. The
            // next deal checks the remaining seats again.
            dismiss(number);
            return planDeal();
        }
        numbers.push_back(number);
    }
    // The exchange empties nextDeal, so a prepared deal serves one round.
    m_round = Round::start(m_mode, numbers, std::exchange(m_world.tables.nextDeal, {}), m_world.random);
    announceDeal();
    announceTurn();
    startStep(kDealAllowance);
}

void Table::startStep(double allowance) {
    m_stepStart = m_world.agenda.now() + allowance;
    planMove();
}

// Also called in mid-step by setTrustee, so it counts from m_stepStart rather than from now. With
// a step of 20 seconds, a person who takes over again after 5 has -5 + 20 + 1 = 16 left.
void Table::planMove() {
    const Seat& mover = m_seats.at(m_round->turn());
    const double untilStart = m_stepStart - m_world.agenda.now();
    if (mover.isPerson() && !mover.isTrustee)
        m_next.start(untilStart + m_round->stepSeconds() + kTimeOutGrace, [this] { timeOut(); });
    else
        m_next.start(std::max(0.0, untilStart) + kBotMoveSeconds,
                     [this] { play(m_round->turn(), m_round->bestMove()); });
}

void Table::timeOut() {
    if (!m_round->isKnocking())
        setTrustee(m_round->turn(), true);
    play(m_round->turn(), m_round->bestMove());
}

void Table::setTrustee(int seat, bool on) {
    if (std::exchange(m_seats.at(seat).isTrustee, on) == on)
        return;
    QB_PlayerTrusteeOn_Request event(on ? QB_CMD_PLAYER_TRUSTEE_ON : QB_CMD_PLAYER_TRUSTEE_OFF);
    event.seat = seat;
    sendToAll(event);
    if (isPlaying() && m_round->turn() == seat)
        planMove();
}

bool Table::play(int seat, const Move& move) {
    const bool wasKnocking = isPlaying() && m_round->isKnocking();
    const auto played = isPlaying() ? m_round->play(seat, move) : std::nullopt;
    if (!played)
        return false;
    // A client that was given a snapshot in mid-knock announces its knock again, which must not buy more time.
    if (wasKnocking && played->kind == Move::Kind::TryKnock)
        return true;

    if (m_round->outcome()) {
        finishRound(*played);
        return true;
    }
    announceMove(seat, *played);
    // If the turn stays with the seat, announceMove has already brought its new choices.
    if (m_round->turn() != seat)
        announceTurn();
    startStep(0);
    return true;
}

void Table::finishRound(const Move& lastMove) {
    std::map<int, std::int64_t> chips;
    for (const auto& [number, seat] : m_seats)
        chips[number] = seat.player.chips;
    m_lastOutcome = *m_round->outcome();
    m_lastOutcome.settle(m_room.blind, chips);
    ++m_roundsPlayed;
    // Must come before seats are dismissed below, because sendToAll reaches only those still in
    // m_seats.
    announceEnd(lastMove);

    for (const GameAccountInfo& account : m_lastOutcome.accounts) {
        Seat& seat = m_seats.at(account.seat);
        seat.isReady = seat.wantsQuickStart = false;
        const bool knocked = account.seat == m_lastOutcome.knocker;
        m_world.bookRound(seat.player, {m_id, m_mode, m_room, account.rank, knocked, account.chips});
    }
    // Runs over the accounts, not m_seats, since dismiss erases seats.
    for (const GameAccountInfo& account : m_lastOutcome.accounts) {
        Seat& seat = m_seats.at(account.seat);
        if (seat.player.isBot())
            m_world.tables.stake(seat.player, m_room);
        else if (seat.hasQuit || !seat.isOnline)
            dismiss(account.seat);
    }
    planDeal();
}

} // namespace server
