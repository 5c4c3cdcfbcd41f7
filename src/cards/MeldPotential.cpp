/*
 * Computes the greatest weight that disjoint melds can cover, by recursion over hands packed into
 * a 64-bit set. best decides the fate of the lowest card, bestWith adds a meld's weight to the
 * best of the remainder, and m_known remembers the result for each set of three or more cards.
 */
#include "cards/MeldPotential.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kColors = 4;
constexpr int kShortestMeld = 3;
// A longer run splits into runs of three to five.
constexpr int kLongestRunNeeded = 5;

PokerCard cardAt(int bit) {
    return {static_cast<std::uint8_t>(kSpade + bit % kColors), static_cast<std::uint8_t>(kTwo + bit / kColors)};
}

} // namespace

int MeldPotential::of(const PokerCards& cards) {
    CardSet set = 0;
    for (const PokerCard& card : cards)
        set |= CardSet{1} << ((card.point - kTwo) * kColors + card.color - kSpade);
    return best(set);
}

int MeldPotential::best(CardSet cards) {
    if (std::popcount(cards) < kShortestMeld)
        return 0;
    if (const auto known = m_known.find(cards); known != m_known.end())
        return known->second;

    // The lowest card stays out, or starts a run, or starts a set.
    const int bit = std::countr_zero(cards);
    const CardSet lowest = CardSet{1} << bit;
    int result = best(cards ^ lowest);

    CardSet run = lowest;
    // A shift by four bits is the next point in the same suit. Nothing is set above the aces, so a
    // run ends there.
    for (int length = 2; length <= kLongestRunNeeded && (cards & run << kColors) == run << kColors; ++length) {
        run |= run << kColors;
        if (length >= kShortestMeld)
            result = std::max(result, bestWith(run, cards));
    }

    const CardSet partners = (cards ^ lowest) & CardSet{0xF} << (bit - bit % kColors);
    // Visits every non-empty subset of the partners: 1100 is followed by 1000 and 0100.
    for (CardSet some = partners; some != 0; some = (some - 1) & partners) {
        if (std::popcount(some | lowest) >= kShortestMeld)
            result = std::max(result, bestWith(some | lowest, cards));
    }
    return m_known[cards] = result;
}

int MeldPotential::bestWith(CardSet meld, CardSet cards) {
    int total = best(cards ^ meld);
    for (; meld != 0; meld &= meld - 1)
        total += m_weight(cardAt(std::countr_zero(meld)));
    return total;
}
