/*
 * Treats hands, pools and melds as plain card lists and rates them for the rules. The list
 * functions work on copies and leave the caller's cards alone. leastUseful builds on the rest: it
 * tries each candidate's removal and compares what remains.
 */
#include "server/rules/CardLists.h"

#include "cards/MeldPotential.h"

#include <tuple>

namespace server {
namespace {

/// How close the card is to making a meld with others of the hand.
int partnership(const PokerCards& hand, const PokerCard& card) {
    // The 7 of spades beside the 7 of hearts, the 8 and the 9 of spades gets 2 + 2 + 1 = 5.
    int total = 0;
    for (const PokerCard& other : without(hand, {card})) {
        const int distance = std::abs(other.point - card.point);
        if (distance == 0 || (other.color == card.color && distance == 1))
            total += 2;
        else if (other.color == card.color && distance == 2)
            total += 1;
    }
    return total;
}

} // namespace

bool contains(const PokerCards& cards, const PokerCard& card) {
    return std::ranges::find(cards, card) != cards.end();
}

PokerCards without(PokerCards cards, const PokerCards& removed) {
    std::erase_if(cards, [&](const PokerCard& card) { return contains(removed, card); });
    return cards;
}

PokerCards joined(PokerCards cards, const PokerCards& added) {
    cards.insert(cards.end(), added.begin(), added.end());
    return cards;
}

PokerCards meldedCards(const PostCombinations& melds) {
    PokerCards cards;
    for (const PostCombination& meld : melds)
        cards = joined(std::move(cards), meld.pokers);
    return cards;
}

int scoreOf(const PokerCards& cards) {
    int score = 0;
    for (const PokerCard& card : cards)
        score += card.get_base_score();
    return score;
}

int meldableScore(const PokerCards& cards) {
    return MeldPotential([](const PokerCard& card) { return card.get_base_score(); }).of(cards);
}

PokerCard leastUseful(const PokerCards& hand, const PokerCards& candidates) {
    return std::ranges::min(candidates, {}, [&](const PokerCard& card) {
        // The smallest tuple wins, hence the minus signs: if dropping one card leaves 30 meldable
        // points and another 15, -30 comes before -15 and the first card goes. There must be at
        // least one candidate.
        return std::tuple(-meldableScore(without(hand, {card})), partnership(hand, card), -card.get_base_score());
    });
}

} // namespace server
