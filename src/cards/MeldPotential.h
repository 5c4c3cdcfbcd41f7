#pragma once

#include "cards/PokerCard.h"

#include <unordered_map>

/// Tells how much of a hand can be melded at best, without saying how. The searches use it to skip every branch that
/// cannot win, and so keep their order of trying at a fraction of the cost. The cards must all be of one pack.
class MeldPotential {
public:
    using Weight = int (*)(const PokerCard&);

    explicit MeldPotential(Weight weight) : m_weight(weight) {}

    /// The greatest total weight of cards that disjoint melds can hold.
    int of(const PokerCards& cards);

private:
    /// Four bits to a point, lowest point first.
    using CardSet = std::uint64_t;

    int best(CardSet cards);
    int bestWith(CardSet meld, CardSet cards);

    Weight m_weight;
    std::unordered_map<CardSet, int> m_known;
};
