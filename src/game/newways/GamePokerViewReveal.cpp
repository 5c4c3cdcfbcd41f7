/*
 * Lays a hand open, grouped by melds with the loose cards last. playWinnerCardsAnim checks its
 * input and branches: the local cards slide into groups as they are, while another player's backs
 * are gathered, turned edge-on and replaced by new faces. Both branches take their distances from
 * Groups::spread. Back and face are separate nodes tied together by matching delays, so a change
 * to one timing has to be made to the other.
 */
#include "cards/SlientCardCombination.h"
#include "engine/actions/Actions.h"
#include "game/newways/GamePokerView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

/// The melds of a hand, and last whatever is outside them.
struct Groups {
    std::vector<PokerCards> groups;
    std::size_t meldedCount = 0;

    explicit Groups(PokerCards rest) {
        for (const PostCombination& meld : SlientCardCombination::search_hand_cards_all_comb(rest)) {
            groups.push_back(meld.pokers);
            // Removes the melded cards from the copy, so that what is left at the end is the loose
            // group. In a row built from the groups, an index from meldedCount on is therefore a
            // loose card.
            for (const PokerCard& card : meld.pokers)
                meldedCount += std::erase(rest, card);
        }
        if (!rest.empty())
            groups.push_back(rest);
    }

    /// Each card, with its distance from the first.
    std::vector<std::pair<PokerCard, float>> spread(float step, float stepToNextGroup) const {
        std::vector<std::pair<PokerCard, float>> row;
        float x = 0;
        for (const PokerCards& group : groups) {
            for (const PokerCard& card : group)
                row.emplace_back(card, std::exchange(x, x + step));
            // x is already one step past the last card, so just the difference is added. With
            // steps of 40 and 100, groups of three and two cards give 0, 40, 80, 180, 220.
            x += stepToNextGroup - step;
        }
        return row;
    }
};

} // namespace

float GamePokerView::playWinnerCardsAnim(int position, const PokerCards& cards) {
    if (!isPosition(position) || cards.empty() || cards.size() > m_slots.plusOne(position).size() ||
        !std::ranges::all_of(cards, &PokerCard::isValid))
        return tableTimes::kShortestStep;
    // For position 0 the given cards are checked but not shown; the hand on the table is used.
    return position == 0 ? playMyFlopAnim() : playOtherFlopAnim(position, cards);
}

float GamePokerView::playMyFlopAnim() {
    removeCardTouch();
    endChoice();
    const PokerCards hand = sortCombination(getMyHandPokers());
    resortMyHandCards(hand);
    // The group step is a card's width plus 15, which leaves a gap of 15 between groups.
    for (int z = kHandZ; const auto& [poker, x] : Groups(hand).spread(40, Card::kSize.width * myScale() + 15)) {
        Card* card = getCardByPoker(poker);
        card->setZ(z++);
        slideCard(*card, m_slots.normal(0).front().at + Vec2(x, 0), tableTimes::kRevealGather);
    }
    return tableTimes::kRevealGather;
}

float GamePokerView::playOtherFlopAnim(int position, const PokerCards& cards) {
    using namespace act;
    constexpr float kSpareGap = 12;
    const bool isLargeHand = cards.size() >= 10;
    const float scale = isLargeHand ? 0.6256f : kPileCardScale;
    const float step = isLargeHand ? 35 : 40;
    const Size face = Card::kSize * scale;
    const Groups hand(cards);
    const auto row = hand.spread(step, face.width + 10);
    // The gap is included because loose cards move right by it at the end, and the row must still
    // fit its edge.
    const float rowWidth = row.back().second + face.width + (hand.meldedCount < row.size() ? kSpareGap : 0);
    const Vec2 start = revealStart(position, isLargeHand, rowWidth, face.width);

    // From the side, the row runs across the piles.
    if (position != 2)
        fadeOutPiles(tableTimes::kRevealGather);

    // The backs remove themselves when their flip ends, so the list gives them up now.
    const std::vector<Node*> backs = std::exchange(m_backs[position], {});
    for (std::size_t k = 0; k < backs.size(); ++k) {
        Node* back = backs[k];
        slideCard(*back, start + Vec2(k * step, 0), tableTimes::kRevealGather);
        back->run(sequence(
            spawn(rotateTo(tableTimes::kRevealGather, 0),
                  scaleTo(tableTimes::kRevealGather, face.width / back->width(), face.height / back->height())),
            delay(3 * k * tableTimes::kRevealBeat), flipTo(tableTimes::kRevealHalfTurn, {0, 90}), remove()));
    }
    for (std::size_t k = 0; k < row.size(); ++k) {
        Card* card = m_root->add(create<Card>(row[k].first),
                                 {.at = start + Vec2(row[k].second, 0), .scale = scale, .z = 100, .hidden = true});
        card->setFlip({0, -90});
        // Face k waits out the gathering, the 3 * k beats and the half turn of back k, and so
        // appears as that back vanishes. Loose cards then move off from the melds.
        card->run(
            sequence(delay(tableTimes::kRevealGather + 3 * k * tableTimes::kRevealBeat + tableTimes::kRevealHalfTurn),
                     show(), flipTo(tableTimes::kRevealHalfTurn, {}),
                     k >= hand.meldedCount ? moveBy(17 * tableTimes::kRevealBeat, {kSpareGap, 0}) : nullptr));
    }
    // Grows by three beats a card: 106 beats for 7 cards, 115 for 10.
    return (3 * cards.size() + 85) * tableTimes::kRevealBeat;
}

Vec2 GamePokerView::revealStart(int position, bool isLargeHand, float rowWidth, float faceWidth) const {
    const Vec2 first = m_slots.normal(position).front().at;
    if (position == 2)
        return first - Vec2(0, isLargeHand ? 13 : 8);
    // The row is flush with the outer edge of its seat box.
    const float margin = 0.1072f * width() - 52;
    // Slots mark card centres, hence the half face. At a width of 1000 the margin is 55.2; a row
    // of 400 with faces of 60 starts at 85.2 for position 1, and at 574.8 on the other side.
    return {(position == 1 ? margin : width() - margin - rowWidth) + faceWidth / 2, first.y + 15};
}
