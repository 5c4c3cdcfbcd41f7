/*
 * Lays out the player's cards and moves them when they are added, sorted, raised or played. The
 * order of the hand is the layout: card i belongs to slot i, and its depth follows the same index.
 * Slots depend on the number of cards, so they are worked out anew for each operation.
 */
#include "game/classic/TamoGameView.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"
#include "game/widgets/Card.h"

using namespace engine;

namespace {

constexpr Vec2 kRaise{0, 15};
/// From this many cards on, the hand is squeezed into its span.
constexpr int kSqueezedCount = 13;

/// In the hand, diamonds come before clubs.
int dealSortCardColor(const PokerCard& card) {
    // The two colours trade values, and the others keep theirs.
    return card.color == kClub ? kDiamond : card.color == kDiamond ? kClub : static_cast<POKERCOLOR>(card.color);
}

// Pairs compare by their first member, so the colour only orders cards of equal point.
std::pair<int, int> pointKey(const Card* card) {
    return {card->getPoker().point, dealSortCardColor(card->getPoker())};
}

std::pair<int, int> colorKey(const Card* card) {
    return {dealSortCardColor(card->getPoker()), card->getPoker().point};
}

} // namespace

std::vector<Vec2> TamoGameView::getMyhandPokersPositions(int count) const {
    const double span = 0.72 - 80.0 / width();
    // Steps are fractions of the width. At a width of 800 the span is 0.62: up to 12 cards stand
    // about 48 apart, while 13 share the span at about 38. A count of 0 takes the fixed step, so
    // nothing is divided by zero, and yields no slots.
    const double step = count < kSqueezedCount ? span * 0.8 / 8.3 : span / count;
    std::vector<Vec2> slots;
    for (int i = 0; i < count; ++i)
        slots.emplace_back((step * i + 0.14) * width() + 40, 50);
    return slots;
}

/// The new cards stand at that offset from their slots.
void TamoGameView::addToHand(const PokerCards& cards, Vec2 offset) {
    const int held = std::ssize(m_hand);
    for (const PokerCard& poker : cards) {
        if (Card* card = m_root->add(create<Card>(poker), {.z = kHandZ + static_cast<int>(m_hand.size())}))
            m_hand.push_back(card);
    }
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    // The slots are those of the enlarged hand, but only the new cards are placed; the held ones
    // stay put until the hand is next laid out.
    for (int i = held; i < std::ssize(m_hand); ++i)
        m_hand[i]->setPosition(slots[i] + offset);
}

void TamoGameView::sortHandByPoint() {
    std::ranges::sort(m_hand, {}, pointKey);
}

void TamoGameView::sortHandCard() {
    if (m_state == OPERATOR_STATE::Dealing || m_state == OPERATOR_STATE::RushKnock)
        return;
    // Repeated calls switch between the two orders, and a hand in neither goes to point order
    // first.
    std::ranges::sort(m_hand, {}, std::ranges::is_sorted(m_hand, {}, pointKey) ? colorKey : pointKey);
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    for (int i = 0; i < std::ssize(m_hand); ++i) {
        m_hand[i]->setZ(kHandZ + i);
        // Sorting keeps the selection, so a selected card stays raised in its new slot.
        slideCard(*m_hand[i], m_hand[i]->isSelected() ? slots[i] + kRaise : slots[i], tableTimes::kHandSlide);
    }
}

/// Brings every card to its slot, free to be chosen and unchosen.
void TamoGameView::lowerHand(float seconds) {
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    for (int i = 0; i < std::ssize(m_hand); ++i) {
        m_hand[i]->enable();
        m_hand[i]->setSelected(false);
        m_hand[i]->setZ(kHandZ + i);
        slideCard(*m_hand[i], slots[i], seconds);
    }
    // The cards have just lost their marks, so the list of picks has to go with them.
    m_selection.clear();
}

void TamoGameView::setRaised(const PokerCards& cards, bool raised) {
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    // Goes through the hand and not the given cards, because a card's slot is found by its index
    // in the hand.
    for (int i = 0; i < std::ssize(m_hand); ++i) {
        if (holds(cards, m_hand[i]->getPoker())) {
            m_hand[i]->setSelected(raised);
            slideCard(*m_hand[i], raised ? slots[i] + kRaise : slots[i], tableTimes::kHandSlide);
        }
    }
}

void TamoGameView::playFromHand(const PostCombination& meld) {
    for (const PokerCard& poker : meld.pokers) {
        if (Card* card = getCardWithPoker(poker); card && poker.flags & PokerCard::kFromHand) {
            // Taken out before it fades, so the next layout closes the gap while the card is still
            // on its way out.
            takeFromHand(card);
            fadeAway(*card, {80, 0}, tableTimes::kHandLeave);
        }
    }
}

void TamoGameView::discardMyHandCard(const PokerCard& poker) {
    if (Card* card = getCardWithPoker(poker)) {
        takeFromHand(card);
        fadeAway(*card, {0, 80}, tableTimes::kHandLeave);
    }
    updateHandCardPosition();
}

void TamoGameView::showMySelfLight() {
    const std::vector<Vec2> slots = getMyhandPokersPositions(std::ssize(m_hand));
    // An empty hand has no first or last slot to span. The depth is one below the first card's,
    // which puts the glow behind the hand.
    if (!slots.empty())
        m_root->add(makeHandGlow(slots.front(), slots.back()), {.z = kHandZ - 1});
}
