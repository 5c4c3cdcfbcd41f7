/*
 * Handles the choice of cards to eat or lay off: which cards are enabled, which are selected, and
 * the tips over the pool. The selection methods set the state of the cards, and onTouchBegan only
 * raises an event for an enabled card, leaving the selecting to whoever listens. showSwitchEatTips
 * fills m_markers, and the two switch tip handlers then change the pictures and move the bubble
 * until removeSwitchEatTips clears everything.
 */
#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "game/table/TableTimes.h"
#include "game/table/TableZoneManager.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"

#include <ranges>

using namespace engine;

namespace {

// Resting cards have 100 plus their index, so a chosen card stands above them while indexes stay
// below 60.
constexpr int kChosenMeldCardZ = 160;
constexpr int kTipZ = 500;
constexpr float kTipGap = 18;
constexpr char kBubbleName[] = "EAT_SWITCH_PUBBLE";

// Other kinds of combination are passed over, so a card found only in one of those does not count.
bool isInRunOrSet(const PostCombinations& melds, const PokerCard& card) {
    return std::ranges::any_of(
        melds, [&](const PostCombination& meld) { return meld.isRunOrSet() && holds(meld.pokers, card); });
}

Node* makeSwitchBubble() {
    const TextStyle style{.font = localFont(), .size = 24, .box = {220, 0}, .align = Align::Center};
    auto* label = create<Label>(tr("room.eat_switch_tips"), style, colors::black);
    // The wrapped text decides the height: the bubble is the label plus 5 below and 5 above, and
    // 115 is half its width.
    auto* bubble = create<NineSlice>("table_cardtips1.png", Size{230, label->height() + 10}, Rect{11, 11, 4, 4});
    bubble->add(label, {.at = {115, 5}, .anchor = anchor::bottom});
    bubble->add(create<Sprite>("table_cardtips2.png"), {.at = {115, 0}});
    bubble->setScale(0.8f);
    bubble->setOpacity(0);
    bubble->run(act::spawn(act::scaleTo(tableTimes::kSwitchTipPop, 1), act::fadeIn(tableTimes::kSwitchTipPop)));
    return bubble;
}

} // namespace

void TableZoneManager::selectionPoolCards(const PostCombinations& melds) {
    for (PoolCard* card : m_pool)
        isInRunOrSet(melds, card->getPoker()) ? card->enable() : card->disable();
}

// Sets the selection as a whole: a card that is not listed loses its selection. unselectPoolCards,
// in contrast, leaves unlisted cards as they are.
void TableZoneManager::selectPoolCards(const PokerCards& cards) {
    for (PoolCard* card : m_pool)
        card->setSelected(holds(cards, card->getPoker()));
}

void TableZoneManager::unselectPoolCards(const PokerCards& cards) {
    for (PoolCard* card : m_pool) {
        if (holds(cards, card->getPoker()))
            card->setSelected(false);
    }
}

void TableZoneManager::selectionCheckoutCards(const PostCombinations& melds) {
    const PokerCards offered = cardsOf(melds);
    forEachMeldCard([&](CheckedCard& card, int) {
        if (holds(offered, card.getPoker())) {
            card.enable();
            card.showLight();
        } else {
            card.disable();
            card.hideLight();
        }
    });
}

void TableZoneManager::selectCheckoutCards(const PokerCards& cards) {
    forEachMeldCard([&](CheckedCard& card, int index) {
        card.setSelected(holds(cards, card.getPoker()));
        if (card.isSelected()) {
            card.showLight();
            // Lifts the card over its neighbours, which it would overlap once it has grown. The
            // index keeps chosen cards of one row in order.
            card.setZ(kChosenMeldCardZ + index);
        }
    });
}

// Puts the cards back to their resting z but leaves their light on, which cancelCardSelection
// turns off.
void TableZoneManager::unselectCheckoutCards(const PokerCards& cards) {
    forEachMeldCard([&](CheckedCard& card, int index) {
        if (holds(cards, card.getPoker())) {
            card.setSelected(false);
            card.setZ(kCardZ + index);
        }
    });
}

void TableZoneManager::cancelCardSelection() {
    int z = kCardZ;
    for (PoolCard* card : m_pool) {
        card->enable();
        // Unselecting does not enable a card, so both calls are needed.
        card->setSelected(false);
        card->setZ(z++);
    }
    forEachMeldCard([](CheckedCard& card, int) {
        card.enable();
        card.setSelected(false);
        card.hideLight();
    });
}

bool TableZoneManager::onTouchBegan(const Touch& touch) {
    const auto isHit = [&](const Card* card) { return card->containsWorld(touch.location); };
    const auto choose = [](Event<Card*> event, Card* card) {
        const bool chosen = card->isEnabled();
        if (chosen)
            events().raise(event, card);
        return chosen;
    };
    // Later cards lie on top, so the search runs from the last to the first. Where cards 3 and 4
    // overlap, card 4 gets the touch.
    for (PoolCard* card : m_pool | std::views::reverse) {
        // The first card hit settles the matter. If it is disabled, the touch is refused and does
        // not fall through to a card beneath it.
        if (isHit(card))
            return choose(kPoolCardTouched, card);
    }
    // The two joins flatten positions into rows and rows into cards.
    for (CheckedCard* card : m_rows | std::views::join | std::views::join) {
        if (isHit(card))
            return choose(kMeldCardTouched, card);
    }
    return false;
}

bool TableZoneManager::showSwitchEatTips(const PostCombinations& melds) {
    // Comes first so that no old tips remain even when the answer is false.
    removeSwitchEatTips();
    const auto isEdible = [&](const PoolCard* card) { return isInRunOrSet(melds, card->getPoker()); };
    // With a single edible card there is nothing to switch to.
    if (std::ranges::count_if(m_pool, isEdible) < 2)
        return false;
    for (const PoolCard* card : m_pool | std::views::filter(isEdible)) {
        // The place is worked out once and the marker is a child of the layer, so it does not
        // follow a card that moves later.
        const Vec2 at{card->position().x, card->boundingBox().maxY() + kTipGap};
        m_markers.push_back({card->getPoker(), add(create<Sprite>("room_eat_switch_2.png"),
                                                   {.at = at, .anchor = anchor::bottom, .z = kTipZ})});
    }
    return true;
}

void TableZoneManager::removeSwitchEatTips() {
    for (const Marker& marker : std::exchange(m_markers, {}))
        marker.sprite->removeFromParent();
    removeChild(kBubbleName);
}

/// The bubble points at a card that could be eaten in place of this one.
void TableZoneManager::onCardSelection4SwitchTips(Card* card) {
    setMarkerPicture(*card, "room_eat_switch_1.png");
    // Takes the first marker with a different card. With markers on A, B and C, selecting A points
    // the bubble at B, and selecting B or C points it at A.
    const auto other =
        std::ranges::find_if(m_markers, [&](const Marker& marker) { return marker.card != card->getPoker(); });
    if (other == m_markers.end())
        return;
    const Vec2 at = other->sprite->position() + Vec2{0, other->sprite->height() + kTipGap};
    // The bubble is made once and then only moved, so it pops up the first time and not at each
    // new selection.
    if (!child(kBubbleName))
        add(makeSwitchBubble(), {.anchor = anchor::bottom, .z = kTipZ, .name = kBubbleName});
    child(kBubbleName)->setPosition(at);
}

void TableZoneManager::onCardUnSelection4SwitchTips(Card* card) {
    setMarkerPicture(*card, "room_eat_switch_2.png");
}

void TableZoneManager::setMarkerPicture(const Card& card, const std::string& picture) {
    // A card without a marker is normal here, since selections are also reported while no tips are
    // shown.
    if (const auto marker = std::ranges::find(m_markers, card.getPoker(), &Marker::card); marker != m_markers.end())
        marker->sprite->setPicture(picture);
}
