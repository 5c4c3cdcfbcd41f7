/*
 * Scores a meld and flattens melds into one list of cards: a run of ten, jack and queen gives 5 +
 * 10 + 10 = 25, an empty meld 0.
 */
#include "cards/PostCombination.h"

std::uint16_t PostCombination::get_comb_score() const {
    if (!isRunOrSet())
        return pokers.empty() ? 0 : pokers.back().get_base_score();
    std::uint16_t score = 0;
    for (const PokerCard& card : pokers)
        score += card.get_base_score();
    return score;
}

PokerCards cardsOf(const PostCombinations& melds) {
    PokerCards cards;
    for (const PostCombination& meld : melds)
        cards.insert(cards.end(), meld.pokers.begin(), meld.pokers.end());
    return cards;
}
