/*
 * Keeps the local player's hand and turns touches on it into taps or drags. A touch picks one card
 * at its start; moving it far enough sideways makes it a drag, which reorders `m_hand`, and
 * otherwise lifting the finger raises a select or unselect event. The tap itself does not change
 * the selection: that happens in `addCardToSelected` and `removeCardFromSelected`. A mode that
 * fills the hand must supply one position for each card asked for, from left to right.
 */
#include "game/table/GameView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"

#include <ranges>

using namespace engine;

namespace {

/// A finger that strays no further than this still taps.
constexpr float kDragDistance = 30;
constexpr int kDraggedZ = 50;
constexpr Vec2 kGap{80, 0};
constexpr char kHandTouchName[] = "hand_touch";

} // namespace

Card* GameView::getCardWithPoker(const PokerCard& poker) const {
    const auto found = std::ranges::find(m_hand, poker, &Card::getPoker);
    return found == m_hand.end() ? nullptr : *found;
}

void GameView::takeFromHand(Card* card) {
    std::erase(m_hand, card);
    std::erase(m_selection, card->getPoker());
    // The card may leave in the middle of a touch; forgetting it makes the rest of that touch do
    // nothing.
    if (card == m_touchedCard)
        m_touchedCard = nullptr;
}

void GameView::clearHand() {
    // The hand is emptied before the cards are destroyed, so `m_hand` does not hold pointers to
    // destroyed cards meanwhile.
    for (Card* card : std::exchange(m_hand, {}))
        card->destroy();
    m_selection.clear();
    m_touchedCard = nullptr;
    m_state = OPERATOR_STATE::Free;
}

void GameView::enableAllPokerSelection() {
    for (Card* card : m_hand)
        card->enable();
}

void GameView::enablePokerSelection(const PokerCards& cards) {
    for (Card* card : m_hand)
        holds(cards, card->getPoker()) ? card->enable() : card->disable();
}

void GameView::addCardToSelected(const PokerCard& poker) {
    // A card is listed once, even if it is added twice. It may also be a pool card, for which no
    // widget is found in the hand.
    if (!holds(m_selection, poker))
        m_selection.push_back(poker);
    if (Card* card = getCardWithPoker(poker))
        card->setSelected(true);
}

void GameView::removeCardFromSelected(const PokerCard& poker) {
    std::erase(m_selection, poker);
    if (Card* card = getCardWithPoker(poker))
        card->setSelected(false);
}

void GameView::enableMyselfSelectPoker() {
    if (!m_root->child(kHandTouchName))
        addCardTouch();
}

void GameView::disableMyselfSelectPoker() {
    m_root->removeChild(kHandTouchName);
}

void GameView::addCardTouch() {
    disableMyselfSelectPoker();
    Node* listener = m_root->add(create<Node>(), {.name = kHandTouchName});
    listener->setTouchListener({.began = [this](const Touch& touch) { return onHandTouchBegan(touch); },
                                .moved = [this](const Touch& touch) { onHandTouchMoved(touch); },
                                .ended = [this](const Touch&) { onHandTouchEnded(); },
                                .cancelled = [this](const Touch&) { onHandTouchCancelled(); }});
}

bool GameView::onHandTouchBegan(const Touch& touch) {
    m_dragging = false;
    m_touchedCard = nullptr;
    // Searches from the right, so where cards overlap the later one gets the touch. A disabled
    // card there still ends the search, and the touch does not fall through to the card beneath
    // it.
    for (Card* card : m_hand | std::views::reverse) {
        if (card->containsWorld(touch.location)) {
            m_touchedCard = card->isEnabled() ? card : nullptr;
            break;
        }
    }
    return m_touchedCard;
}

void GameView::onHandTouchMoved(const Touch& touch) {
    // Dragging is possible only in the free state. A tap still counts in the others, where cards
    // are chosen for an operation.
    if (!m_touchedCard || m_state != OPERATOR_STATE::Free)
        return;
    // Once begun, a drag stays one even if the finger comes back. From a start at x 200, 225 is
    // still a tap and 231 is a drag.
    m_dragging = m_dragging || std::abs(touch.location.x - touch.start.x) > kDragDistance;
    if (!m_dragging)
        return;

    m_touchedCard->setZ(kDraggedZ);
    m_touchedCard->setX(touch.location.x);
    // Positions for the other cards only, with a gap opened at the finger. With slots at 100, 180
    // and 260 and the finger at 200, the cards go to 100, 180 and 340.
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand) - 1);
    auto slot = slots.begin();
    for (Card* card : m_hand) {
        if (card != m_touchedCard) {
            slideCard(*card, slot->x < touch.location.x ? *slot : *slot + kGap, tableTimes::kDragMakeRoom);
            ++slot;
        }
    }
}

void GameView::onHandTouchEnded() {
    Card* card = m_touchedCard;
    if (card && m_dragging)
        dropTouchedCard();
    // Cleared before the event is raised, so a listener that changes the hand finds no touch under
    // way.
    m_touchedCard = nullptr;
    if (card && !m_dragging && card->isEnabled())
        events().raise(card->isSelected() ? TableEvent::kHandCardUnselected : TableEvent::kHandCardSelected, card);
}

void GameView::onHandTouchCancelled() {
    // A drag moves only the widgets and leaves the order of `m_hand` alone, so laying the hand out
    // again undoes it.
    if (std::exchange(m_touchedCard, nullptr) && m_dragging)
        updateHandCardPosition();
}

void GameView::dropTouchedCard() {
    std::erase(m_hand, m_touchedCard);
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    // Finds the first slot to the right of the card. Dropped at 200 among slots 100, 180 and 260,
    // it gets index 2, between the second and the third card. This needs the slots sorted by x.
    const auto slotAfter = std::ranges::upper_bound(slots, m_touchedCard->position().x, {}, &Vec2::x);
    m_hand.insert(m_hand.begin() + (slotAfter - slots.begin()), m_touchedCard);
    updateHandCardPosition();
}
