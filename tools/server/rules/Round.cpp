/*
 * Runs what both modes share. start completes the deal and builds the round for the mode, play
 * checks seat and order before the mode's apply, and dig and discard move the cards. A discard
 * ends the turn: it clears m_hasDrawn, then passes the move on or calls finish. finish ranks the
 * seats and sets m_outcome, after which play refuses every move.
 */
#include "server/rules/Round.h"

#include "server/rules/CardLists.h"
#include "server/rules/ClassicRound.h"
#include "server/rules/NewWaysRound.h"

namespace server {

int Hand::laidScore() const {
    return scoreOf(meldedCards(melds));
}

void Outcome::settle(std::int64_t blind, const std::map<int, std::int64_t>& chipsBySeat) {
    std::int64_t pot = 0;
    for (auto& account : accounts) {
        // With a blind of 100, ranks 1 to 3 owe 0, 100 and 200. If the third has only 150 chips,
        // the winner gets 250. chipsBySeat must name every seat, or at() throws.
        account.chips = -std::min(blind * (account.rank - 1), chipsBySeat.at(account.seat));
        pot -= account.chips;
    }
    accounts.front().chips = pot;
}

std::unique_ptr<Round> Round::start(GAME_MODE mode, const std::vector<int>& seats, const Deal& arranged,
                                    Random& random) {
    const std::size_t handSize = mode == GAME_MODE::NewWays && seats.size() == 2 ? 10 : 7;
    const Deal deal = arranged.completed(seats, handSize, random);
    if (mode == GAME_MODE::NewWays)
        return std::make_unique<NewWaysRound>(deal);
    return std::make_unique<ClassicRound>(deal);
}

// Expects a completed deal: value() throws if no first seat is set.
Round::Round(const Deal& deal) : m_pool(deal.pool), m_pile(deal.pile), m_turn(deal.firstSeat.value()) {
    for (const auto& [seat, cards] : deal.hands)
        m_hands[seat].cards = cards;
}

std::optional<Move> Round::play(int seat, const Move& move) {
    using enum Move::Kind;
    const bool draws = move.kind == Dig || move.kind == Pick || move.kind == Eat;
    // Drawing moves need m_hasDrawn to be false and all others need it to be true, so equal values
    // mean a second draw or a move before the draw.
    if (m_outcome || seat != m_turn || draws == m_hasDrawn)
        return std::nullopt;
    return apply(move);
}

Move Round::dig() {
    const PokerCard card = m_pile.at(0);
    m_pile.erase(m_pile.begin());
    m_hands[m_turn].cards.push_back(card);
    m_hasDrawn = true;
    return {Move::Kind::Dig, card};
}

std::optional<Move> Round::discard(const Move& move) {
    // Built from color and point alone, so that no flags from the caller reach the pool.
    const PokerCard card{move.card.color, move.card.point};
    if (std::erase(m_hands[m_turn].cards, card) == 0)
        return std::nullopt;
    // The card must be in the pool before finish, because the classic account reads the knocking
    // card from there.
    m_pool.push_back(card);
    m_hasDrawn = false;

    if (move.kind == Move::Kind::Knock) {
        finish(m_turn);
    } else if (m_pile.empty()) {
        finish(std::nullopt);
    } else {
        // The next higher seat moves, and the lowest follows the highest: with seats 0, 2 and 5, 2
        // passes to 5 and 5 to 0.
        const auto next = m_hands.upper_bound(m_turn);
        m_turn = (next == m_hands.end() ? m_hands.begin() : next)->first;
    }
    return Move{move.kind, card};
}

void Round::finish(std::optional<int> knocker) {
    Outcome outcome{knocker};
    for (const auto& [seat, hand] : m_hands) {
        auto& added = outcome.accounts.emplace_back(account(seat, knocker));
        added.seat = seat;
        added.roundScore = added.firstScore + added.secondScore + added.extraScore;
    }
    // The knocker comes first even with a lower score; without a knock the score alone decides.
    // The stable sort leaves ties in seat order, the order of m_hands.
    std::ranges::stable_sort(outcome.accounts, std::greater(), [&](const GameAccountInfo& account) {
        return std::pair(account.seat == knocker, account.roundScore);
    });
    std::int8_t rank = 0;
    for (auto& account : outcome.accounts)
        account.rank = ++rank;
    m_outcome = std::move(outcome);
}

} // namespace server
