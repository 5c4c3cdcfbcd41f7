/*
 * Describes a card table as sorted lines of text, from the game's view or from the server's round,
 * so that a test can compare the two. Both sides build their lines with the same helpers, so equal
 * facts give equal text. Hands and melds are put in point order first, as their own order doesn't
 * count, while the pool keeps its order.
 */
#include "support/TableFacts.h"

#include "game/newways/GamePokerView.h"
#include "game/table/GameView.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"

#include <fmt/ranges.h>

namespace {

// Point and color index the letters, so point 10 of color 2 gives " Th". An index past the end
// throws.
std::string inOrder(const PokerCards& cards) {
    std::string text;
    for (const PokerCard& card : cards)
        text += fmt::format(" {}{}", std::string_view("??23456789TJQKA").at(card.point),
                            std::string_view("?shcd").at(card.color));
    return text;
}

std::string sorted(PokerCards cards) {
    std::ranges::sort(cards, inPointOrder);
    return inOrder(cards);
}

std::string topOf(const PokerCards& pool) {
    return pool.empty() ? "" : inOrder({pool.back()});
}

std::string seatLine(int position, const std::string& name, std::size_t cards, int score) {
    return fmt::format("position {}: {}, {} cards, {} points", position, name, cards, score);
}

std::string meldLine(int position, const PokerCards& cards) {
    return fmt::format("meld at {}:{}", position, sorted(cards));
}

TableFacts factsOf(std::vector<std::string> lines, const PokerCards& hand, std::size_t pile, const std::string& pool) {
    lines.insert(lines.end(), {"hand:" + sorted(hand), fmt::format("pile: {}", pile), "pool:" + pool});
    std::ranges::sort(lines);
    return {std::move(lines)};
}

} // namespace

TableFacts TableFacts::onScreen(const GameView& view) {
    const GamePokerView* tray = nullptr;
    for (const engine::Node* child : view.children())
        if (const auto* found = dynamic_cast<const GamePokerView*>(child))
            tray = found;
    const PokerCards hand = tray ? tray->getMyHandPokers() : pokersOf(view.handCards());

    std::vector<std::string> lines;
    for (int position = 0; position < kTablePositions; ++position) {
        const SeatView& box = *view.getSeats()[position];
        if (box.getStatus() == SeatStatus::Empty)
            continue;
        // Position 0 is the player's own seat, whose cards are known. For the others there is only
        // a count.
        const std::size_t cards = position == 0 ? hand.size() : tray ? tray->cardCountAt(position) : box.handCount();
        lines.push_back(seatLine(position, box.getUserInfo().name, cards, box.getScore()));
        for (const auto& row : view.zones().meldRows(position))
            lines.push_back(meldLine(position, pokersOf(row)));
    }
    // The tray gives only the top discard, which is why onServer cuts the pool to its last card in
    // the new ways mode.
    if (tray)
        return factsOf(lines, hand, tray->getCardCount(),
                       tray->topDiscard() ? inOrder({tray->topDiscard()->getPoker()}) : "");
    return factsOf(lines, hand, view.zones().pileCount(), inOrder(pokersOf(view.zones().poolCards())));
}

TableFacts TableFacts::onServer(const server::Table& table, int mySeat) {
    const server::Round& round = *table.round();
    std::vector<std::string> lines;
    for (const auto& [seat, hand] : round.hands()) {
        // Turns seats so that mySeat becomes position 0. Adding kTablePositions keeps the
        // remainder from going negative: the seat just before mySeat gets kTablePositions - 1.
        const int position = (seat + kTablePositions - mySeat) % kTablePositions;
        lines.push_back(seatLine(position, table.seats().at(seat).player.name, hand.cards.size(), hand.laidScore()));
        for (const PostCombination& meld : hand.melds)
            lines.push_back(meldLine(position, meld.pokers));
    }
    const bool newWays = table.mode() == GAME_MODE::NewWays;
    TableFacts facts = factsOf(lines, round.hand(mySeat).cards, round.pile().size(),
                               newWays ? topOf(round.pool()) : inOrder(round.pool()));
    facts.poolMayBeHidden = newWays && !(round.actionFlags() & ActionFlag::kDig);
    return facts;
}

bool TableFacts::agreesWith(const TableFacts& server) const {
    // Call this on the screen's facts, with the server's as the argument. If the pool may be
    // hidden, a shown "pool:" agrees with a held "pool: Th", but "pool: 9s" doesn't. Hidden or
    // not, the pool line sorts between "pile" and "position", so the lines still pair up.
    return std::ranges::equal(lines, server.lines, [&](const std::string& shown, const std::string& held) {
        return shown == held || (server.poolMayBeHidden && shown == "pool:" && held.starts_with(shown));
    });
}
