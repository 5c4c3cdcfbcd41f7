/*
 * Builds the table layer and runs its draw pile, its discard pool and the lights of the four
 * areas. The index of a card in m_pool decides both its slot and its z, so cards join through
 * addPoolCard and packPool lays them out again when the number changes. The melds in m_rows share
 * the layer, and reset clears them together with the pool. Methods that animate return a duration
 * at once, with the lists already up to date while the cards still move.
 */
#include "game/table/TableZoneManager.h"

#include "app/PlayAudioHelper.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/NineSlice.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"

using namespace engine;

namespace {

constexpr float kPileScale = 0.84f;
constexpr char kAreasName[] = "areas";
constexpr char kPileCountTimer[] = "pileCount";

enum LightPart { kCornerGlow = 1, kLightFrame };

} // namespace

bool TableZoneManager::init() {
    addPile();
    addZoneLights();
    // Has to follow addZoneLights, because m_lights holds null pointers until then.
    hideLight();
    setTouchEnabled(true);
    subscriptions().listenAlone(kPoolCardSelection, [this](Card* card) { onCardSelection4SwitchTips(card); });
    subscriptions().listenAlone(kPoolCardUnselection, [this](Card* card) { onCardUnSelection4SwitchTips(card); });
    return true;
}

void TableZoneManager::addPile() {
    const Vec2 at{m_slots.poolLeft() + 60, 390};
    m_pile = add(create<Node>(), {.at = at, .scale = kPileScale, .z = 1});
    for (const int y : {0, 2, 4, 6})
        m_pile->add(create<Sprite>("card_back.png"), {.at = {0, y}});

    // The counter is no child of the pile, so it keeps its own scale, and z 5 puts it above the
    // card backs that leave the pile at z 2.
    m_counter = add(create<PileCounter>(), {.at = at + Vec2{0, 5}, .z = 5});
}

/// One picture serves all four areas: it hangs by the corner nearest the pool's middle and is turned into place.
void TableZoneManager::addZoneLights() {
    struct Area {
        float y;
        float rotation;
        Size size;
    };
    const float wide = m_slots.areaWidth();
    // Position 1 is the unturned one and reaches left and up from its corner. A quarter turn swaps
    // width and height on screen, so the areas turned by 90 and 270 list their sizes the other way
    // round.
    const Area areas[kTablePositions] = {
        {353, 270, {179, wide}}, {433, 0, {wide, 178}}, {433, 90, {178, wide}}, {353, 180, {wide, 179}}};
    constexpr Rect kInsets{15, 15, 6, 6};

    Node* outlines = add(create<Node>(), {.name = kAreasName});
    for (int position = 0; position < kTablePositions; ++position) {
        const Area& area = areas[position];
        const auto place = [&](Node* parent, Node* part, int tag) {
            parent->add(part, {.at = {width() / 2, area.y}, .anchor = anchor::bottomRight, .tag = tag})
                ->setRotation(area.rotation);
        };
        Node* light = m_lights[position] = add(create<Node>());
        place(outlines, create<NineSlice>("table_zone.png", area.size, kInsets), position);
        place(light, create<Sprite>("room_light1.png"), kCornerGlow);
        place(light, create<NineSlice>("room_light2.png", area.size, kInsets), kLightFrame);
    }
}

void TableZoneManager::reset(int pileCount) {
    // A count still pending from flokPoker would otherwise overwrite the new one a moment later.
    timers().cancel(kPileCountTimer);
    updatePokerHeap(pileCount);
    removeSwitchEatTips();
    for (PoolCard* card : std::exchange(m_pool, {}))
        card->removeFromParent();
    // Has to run before m_rows is emptied, since the walk finds the cards through it.
    forEachMeldCard([](CheckedCard& card, int) { card.removeFromParent(); });
    m_rows = {};
}

void TableZoneManager::hidePokerHeap() {
    m_pile->setVisible(false);
    m_counter->setVisible(false);
    child(kAreasName)->setVisible(false);
}

void TableZoneManager::updatePokerHeap(int count) {
    m_counter->setCount(count);
}

float TableZoneManager::claimPoker(int count) {
    fadeAway(*add(create<Sprite>("card_back.png"), {.at = m_pile->position(), .scale = kPileScale, .z = 2}), {0, -60},
             tableTimes::kCardFlight);
    updatePokerHeap(count);
    return tableTimes::kCardFlight;
}

float TableZoneManager::flokPoker(const PokerCard& card, int count) {
    // The number drops only when the card starts to move. The timer has a name so that reset can
    // cancel it.
    timers().once(kPileCountTimer, tableTimes::kPileCountDelay, [this, count] { updatePokerHeap(count); });

    const Vec2 top = m_pile->position() + Vec2{0, 6};
    PoolCard* face = addPoolCard(card, top);
    if (!face)
        return tableTimes::kCardFlight;
    // The slot is that of a pool of one, so the pool has to be empty when this is called.
    const Vec2 slot = m_slots.makePoolCardsPosition(1).front();
    // Back and face share this path and its timing, so they stay on top of each other and look
    // like a single card turning over.
    const auto travelWhile = [&](ActionPtr turn) {
        return act::sequence(act::delay(tableTimes::kPileCountDelay),
                             act::spawn(std::move(turn), act::moveTo(tableTimes::kPileFlight, slot)));
    };
    add(create<Sprite>("card_back.png"), {.at = top, .scale = kPileScale, .z = 2})
        ->run(travelWhile(act::sequence(act::flipTo(tableTimes::kPileHalfTurn, {0, -90}), act::remove())));
    // The face waits out the first half turn unseen. It appears edge-on at 90 degrees, just as the
    // back reaches -90 and is removed, and then turns flat.
    face->setVisible(false);
    face->setFlip({0, 90});
    face->run(travelWhile(
        act::sequence(act::delay(tableTimes::kPileHalfTurn), act::show(), act::flipTo(tableTimes::kPileHalfTurn, {}))));
    return tableTimes::kCardFlight;
}

float TableZoneManager::discardPoker(const PokerCard& card) {
    // One slot more than there are cards: with four in the pool, they slide to slots 0 to 3 and
    // the new card fades in to slot 4. Packing comes before adding, so the new card is not slid as
    // well.
    const std::vector<Vec2> slots = m_slots.makePoolCardsPosition(std::ssize(m_pool) + 1);
    packPool(slots);
    if (PoolCard* discarded = addPoolCard(card, slots.back() + kBesidePool))
        fadeInTo(*discarded, slots.back(), tableTimes::kCardSlide);
    return tableTimes::kCardFlight;
}

void TableZoneManager::reconnectionShowPoolCards(const PokerCards& cards) {
    const std::vector<Vec2> slots = m_slots.makePoolCardsPosition(std::ssize(cards));
    for (std::size_t i = 0; i < cards.size(); ++i)
        addPoolCard(cards[i], slots[i]);
}

PoolCard* TableZoneManager::addPoolCard(const PokerCard& card, Vec2 at) {
    // The z grows with the index, so the third card gets 102 and lies over the second.
    // onTouchBegan relies on this order.
    PoolCard* widget = add(create<PoolCard>(card), {.at = at, .z = kCardZ + static_cast<int>(m_pool.size())});
    if (widget)
        m_pool.push_back(widget);
    return widget;
}

// Needs at least as many slots as there are pool cards. It also ends any choice in progress, as
// each card is enabled, unselected and put back to its resting z.
void TableZoneManager::packPool(const std::vector<Vec2>& slots) {
    for (int i = 0; i < std::ssize(m_pool); ++i) {
        m_pool[i]->enable();
        m_pool[i]->setSelected(false);
        m_pool[i]->setZ(kCardZ + i);
        slideCard(*m_pool[i], slots[i], tableTimes::kCardSlide);
    }
}

int TableZoneManager::getPoolcardIndex(const PokerCard& card) const {
    const auto found = std::ranges::find(m_pool, card, &Card::getPoker);
    return found == m_pool.end() ? -1 : static_cast<int>(found - m_pool.begin());
}

void TableZoneManager::showLight(int position) {
    for (int i = 0; i < kTablePositions; ++i) {
        Node* glow = m_lights[i]->child(kCornerGlow);
        Node* frame = m_lights[i]->child(kLightFrame);
        // A fade left over from the previous turn would work against the new one. A position
        // outside 0 to 3 matches no area, so all lights fade out.
        glow->stopAllActions();
        frame->stopAllActions();
        if (i == position) {
            // The last flare left the glow at scale 3, and it has to grow from 1 again.
            glow->setScale(1);
            glow->run(act::spawn(act::fadeIn(tableTimes::kTurnLightFlare), act::scaleTo(tableTimes::kTurnLight, 3)));
            frame->run(act::fadeIn(tableTimes::kTurnLight));
        } else {
            glow->run(act::fadeOut(tableTimes::kTurnLight));
            frame->run(act::fadeOut(tableTimes::kTurnLight));
        }
    }
}

void TableZoneManager::hideLight() {
    for (Node* light : m_lights) {
        for (Node* part : light->children()) {
            part->stopAllActions();
            part->setOpacity(0);
        }
    }
}

Vec2 TableZoneManager::areaCenter(int position) const {
    return m_slots.makeCheckoutPokerPosition(position, 4, 1, 4).front();
}

void TableZoneManager::playSpecialAnimation(int position, std::uint16_t scoreFlags) {
    // The first match in the table wins, so at most one bomb plays: flags of 12 contain both 4 and
    // 8 and give "bomb_100". Without a match there is no sound either.
    const auto* bomb = std::ranges::find_if(kBombs, [=](const Bomb& each) { return scoreFlags & each.flag; });
    if (bomb == std::end(kBombs))
        return;
    playEffect("audio/bear_bomb.ogg");
    if (auto* figure =
            add(create<Armature>("Tamo_balance_animation"), {.at = areaCenter(position) + Vec2{30, 0}, .z = 301})) {
        // The figure stays in the layer until its movement ends and then removes itself.
        figure->setOnComplete([figure] { figure->removeFromParent(); });
        figure->play(bomb->movement);
    }
}
