/*
 * Plays the deal, the draws and the discards, and returns the seconds to wait. The lists change at
 * once while the nodes are still flying, so a later call already sees the new hands and pile.
 * Drawn cards enter through insertDigPoker or insertBack, discards leave through takeFromMyHand or
 * discardFromBacks, and both ways end in a new spacing of the hand. The deal works backwards:
 * initHandCards puts the cards in their final slots, and the animations then start them from
 * elsewhere.
 */
#include "engine/actions/Actions.h"
#include "game/newways/GamePokerView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"

#include <random>

using namespace engine;

float GamePokerView::distributeCards(const PokerCards& myCards, int drawCount, const PokerCard& firstPileCard,
                                     const std::vector<int>& positions) {
    // Two positions need 10 cards, three or four need 7. With fewer than two positions the check
    // is skipped.
    if (positions.size() >= 2 && std::ssize(myCards) != handSizeFor(std::ssize(positions)))
        return 0;
    pauseCardTouch(tableTimes::kTrayDealNoTouch);
    turnUpFirstPileCard(firstPileCard);
    updatePokerHeapNum(drawCount);

    CardCounts counts;
    for (const int position : positions)
        counts[position] = handSize();
    initHandCards(counts, myCards);
    dealMyCards();
    for (int position = 1; position < TraySlots::kPositions; ++position)
        dealBacks(position);
    return tableTimes::kTrayDeal;
}

void GamePokerView::turnUpFirstPileCard(const PokerCard& poker) {
    using namespace act;
    const float halfTurn = tableTimes::kPileHalfTurn;
    // Two nodes play one turning card. The heap sprite flips until it is edge-on and is removed;
    // the face, hidden and edge-on until then, shows after the same half turn and flips flat. Both
    // go through jumpOver, so that they fly together.
    Card* face = addPileCard(poker, {m_drawPile->position()});
    if (!face)
        return;
    const auto jumpOver = [this](ActionPtr turn) {
        return sequence(delay(tableTimes::kPileCountDelay),
                        spawn(jumpTo(tableTimes::kPileFlight, m_discardPile->position(), 35, 1), std::move(turn)));
    };
    m_root->add(create<Sprite>("table_poker_heap.png"), {.at = m_drawPile->position() + Vec2(0, 6)})
        ->run(jumpOver(sequence(flipTo(halfTurn, {20, 90}), remove())));
    face->setVisible(false);
    face->setFlip({20, -90});
    face->run(jumpOver(sequence(delay(halfTurn), show(), flipTo(halfTurn, {}))));
}

void GamePokerView::dealMyCards() {
    using namespace act;
    for (int i = 0; Card * card : m_myCards) {
        // The slot is read before the card is lowered by 50, as it is where the flight ends. Card
        // i waits i intervals, so the hand opens from left to right.
        const Vec2 slot = card->position();
        card->setY(slot.y - 50);
        card->setVisible(false);
        card->setFlip({0, -70});
        card->run(sequence(delay(tableTimes::kDealInterval * i++), show(),
                           spawn(flipTo(tableTimes::kDealTurnUp, {}), backOut(moveTo(tableTimes::kDealTurnUp, slot)))));
    }
}

void GamePokerView::dealBacks(int position) {
    using namespace act;
    for (Node* back : m_backs[position]) {
        // The actions are built first, while the back still has its final position and rotation to
        // read. The lines after this move it to the middle of the hand, upright and invisible,
        // where the animation begins.
        back->run(
            sequence(fadeTo(tableTimes::kBacksGather, 125),
                     spawn(moveTo(tableTimes::kBacksSpread, back->position()),
                           rotateTo(tableTimes::kBacksSpread, back->rotation()), fadeIn(tableTimes::kBacksSpread))));
        back->setPosition(m_slots.middle(position).at);
        back->setRotation(0);
        back->setOpacity(0);
    }
}

// A hand may grow to one card over its normal row: with 7 slots, 7 cards still pass and 8 are
// refused with 0. For other players the poker may be invalid, since just a back is shown. The pile
// counter is not changed here.
float GamePokerView::digPokerHeapPoker(int position, const PokerCard& poker) {
    if (!hasRoom(position) || (position == 0 && !poker.isValid()))
        return 0;
    if (position == 0)
        return insertDigPoker(m_root->add(create<Card>(poker), {.at = m_drawPile->position(), .scale = myScale()}));
    insertBack(position, addBack({m_drawPile->position()}));
    return tableTimes::kCardFlight;
}

float GamePokerView::digPostedHeapPoker(int position, const PokerCard& poker) {
    using namespace act;
    if (!hasRoom(position) || !topDiscard())
        return tableTimes::kShortestStep;
    const auto named = std::ranges::find(m_pileCards, poker, &Card::getPoker);
    // A poker that is not in the pile falls back to the top card.
    Card* card = named == m_pileCards.end() ? topDiscard() : *named;
    std::erase(m_pileCards, card);
    if (position == 0) {
        // Outlives the clear() inside insertDigPoker, because endChoice does not reset it. It
        // lasts until the local player discards or the hand is cleared.
        m_takenCard = card->getPoker();
        return insertDigPoker(card) + tableTimes::kCardFlight;
    }

    // The new back waits invisibly in the hand while the real card flies to its slot, shrinks to
    // the back's width, fades and is removed; then the back fades in.
    Node* back = addBack(m_slots.plusOne(position).back());
    const Slot slot = insertBack(position, back);
    back->setOpacity(0);
    back->run(sequence(delay(tableTimes::kCardFlight), fadeIn(tableTimes::kTakenBackShow)));
    card->setZ(kHandZ);
    slideCard(*card, slot.at, tableTimes::kCardFlight);
    card->run(sequence(spawn(rotateTo(tableTimes::kCardFlight, slot.rotation), fadeOut(tableTimes::kTakenCardFade),
                             scaleTo(tableTimes::kTakenCardShrink, back->width() * backScale() / card->width())),
                       remove()));
    return tableTimes::kTakeFromPile;
}

float GamePokerView::insertDigPoker(Card* card) {
    // Added first, because the sort reads the hand from m_myCards. clear() then slides the old
    // cards and the new one to their slots.
    m_myCards.push_back(card);
    resortMyHandCards(sortCombination(getMyHandPokers()));
    clear();
    return tableTimes::kTrayTake;
}

GamePokerView::Slot GamePokerView::insertBack(int position, Node* back) {
    std::vector<Node*>& backs = m_backs[position];
    // From two backs on, the new one goes to a random inner place: with 5 backs the index is 1 to
    // 4, so it is neither first nor last of the 6.
    const std::size_t index = backs.size() < 2 ? backs.size() : 1 + std::random_device()() % (backs.size() - 1);
    backs.insert(backs.begin() + index, back);
    updateCardAttr(position);
    return m_slots.forHand(position, backs.size())[index];
}

float GamePokerView::discardPoker(int position, const PokerCard& poker) {
    if (!isPosition(position) || cardCountAt(position) == 0)
        return 0;
    Card* card = position == 0 ? takeFromMyHand(poker) : discardFromBacks(position, poker);
    if (!card)
        return tableTimes::kCardFlight;
    slideCard(*card, m_discardPile->position(), tableTimes::kCardFlight);
    card->run(
        act::spawn(act::scaleTo(tableTimes::kCardFlight, kPileCardScale), act::rotateTo(tableTimes::kCardFlight, 0)));
    // The covered cards stay until the new one has had time to land. By then the pile may have
    // been taken, hence the test for a top card. With its depth back at 1, the next discard gets 2
    // and lies above it.
    timers().once("cover_pile", tableTimes::kPileCover, [this] {
        for (; m_pileCards.size() > 1; m_pileCards.erase(m_pileCards.begin()))
            m_pileCards.front()->destroy();
        if (topDiscard())
            topDiscard()->setZ(1);
    });
    return tableTimes::kCardFlight;
}

Card* GamePokerView::takeFromMyHand(const PokerCard& poker) {
    Card* card = getCardByPoker(poker);
    if (!card)
        return nullptr;
    // Comes before the erase, so that the leaving card is deselected and enabled too.
    endChoice();
    m_takenCard.reset();
    hideAllButton();
    std::erase(m_myCards, card);
    updateCardAttr(0);
    card->setZ(std::ssize(m_pileCards) + 1);
    return m_pileCards.emplace_back(card);
}

// The last back disappears and the face starts from the last slot of the row with one card more.
// The hand must not be empty, which discardPoker has checked.
Card* GamePokerView::discardFromBacks(int position, const PokerCard& poker) {
    m_backs[position].back()->removeFromParent();
    m_backs[position].pop_back();
    updateCardAttr(position);
    return addPileCard(poker, m_slots.plusOne(position).back());
}
