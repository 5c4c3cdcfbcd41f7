#pragma once

#include "cards/PostCombination.h"

namespace server {

bool contains(const PokerCards& cards, const PokerCard& card);
PokerCards without(PokerCards cards, const PokerCards& removed);
PokerCards joined(PokerCards cards, const PokerCards& added);
PokerCards meldedCards(const PostCombinations& melds);
int scoreOf(const PokerCards& cards);

/// The greatest score that melds made of these cards can hold.
int meldableScore(const PokerCards& cards);
/// The candidate that the hand can best spare: it breaks the least meld, then has the fewest partners, then costs most.
PokerCard leastUseful(const PokerCards& hand, const PokerCards& candidates);

} // namespace server
