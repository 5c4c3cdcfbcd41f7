/*
 * Completes a partly arranged deal from a shuffled pack. Arranged cards are first taken out of the
 * pack so that it can't deal them again; the rest fills the hands, then the pool, then the pile.
 * All chance comes from the given generator, so one arrangement and seed give one deal.
 */
#include "server/rules/Deal.h"

#include "server/rules/CardLists.h"

namespace server {
namespace {

PokerCards shuffledPack(Random& random) {
    PokerCards pack;
    for (std::uint8_t color = kSpade; color <= kDiamond; ++color)
        for (std::uint8_t point = kTwo; point <= kAce; ++point)
            pack.push_back({color, point});
    // A Fisher-Yates shuffle: from the last place down, each swaps with itself or an earlier one.
    for (std::size_t count = pack.size(); count > 1; --count)
        std::swap(pack[count - 1], pack[pickIndex(random, count)]);
    return pack;
}

void fillUp(PokerCards& cards, std::size_t size, PokerCards& from) {
    for (; cards.size() < size && !from.empty(); from.pop_back())
        cards.push_back(from.back());
}

} // namespace

Deal Deal::completed(const std::vector<int>& seats, std::size_t handSize, Random& random) const {
    Deal deal = *this;
    // Cards arranged for a seat that doesn't play return to the pack.
    std::erase_if(deal.hands, [&](const auto& hand) { return std::ranges::count(seats, hand.first) == 0; });
    PokerCards rest = without(shuffledPack(random), joined(pool, pile));
    for (const auto& [seat, cards] : deal.hands)
        rest = without(rest, cards);

    for (const int seat : seats)
        fillUp(deal.hands[seat], handSize, rest);
    fillUp(deal.pool, 1, rest);
    // With 3 arranged pile cards and 20 in the rest, the default size is 23, which uses up the
    // pack.
    fillUp(deal.pile, pileSize.value_or(pile.size() + rest.size()), rest);
    // seats must not be empty, as pickIndex divides by its size.
    if (!firstSeat || !deal.hands.contains(*firstSeat))
        deal.firstSeat = seats[pickIndex(random, seats.size())];
    return deal;
}

} // namespace server
