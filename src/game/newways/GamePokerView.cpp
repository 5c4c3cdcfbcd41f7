/*
 * Builds the piles, counter, buttons and touch handling of the card table, and lays the hands out
 * on it. The nodes are children of m_root, while m_myCards, m_backs and m_pileCards hold the
 * pointers and the order; a card's place in its hand decides its slot and depth. A change to a
 * hand therefore takes two steps: first its list is changed or resorted, then updateCardAttr
 * slides the nodes to the slots for the new count. init has to come first, since m_root, the piles
 * and m_slots come from it.
 */
#include "game/newways/GamePokerView.h"

#include "app/DeviceResolution.h"
#include "app/PlayAudioHelper.h"
#include "cards/SlientCardCombination.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutFile.h"
#include "game/table/TableEffects.h"
#include "game/table/TableEvents.h"
#include "game/table/TableTimes.h"
#include "game/widgets/PileCounter.h"

using namespace engine;

namespace {

constexpr char kPileLight[] = "light";
constexpr char kMeldLight[] = "combLight";
constexpr char kHandLight[] = "POKER_LIGHTS";

} // namespace

bool GamePokerView::init(int playerCount) {
    // Stored first because handSize() reads it, and the slots below are built for that hand size.
    m_playerCount = playerCount;
    Node* slotLayout = add(loadLayout("views/TableCardPos.csb"), {.size = size()});
    m_slots = TraySlots(*slotLayout, handSize());
    slotLayout->removeFromParent();
    m_root = add(create<Layer>(), {.z = 1});

    m_drawPile = addPile("DRAW_PILE", 0.43f);
    m_discardPile = addPile("DISCARD_PILE", 0.57f);
    for (const int lift : {-2, 0, 2, 4})
        m_drawPile->add(create<Sprite>("table_poker_heap.png"), {.at = m_drawPile->size().center() + Vec2(0, lift)});
    // A child of m_root and not of the pile, so clearPokerHeap has to hide it separately from the
    // pile's children.
    m_counter = m_root->add(create<PileCounter>(), {.at = m_drawPile->position() + Vec2(0, 5), .z = 5});
    addButtons();
    addCardTouch();

    subscriptions().listenAlone(TableEvent::kHandCardSelected, [this](Card* card) {
        // At most one card is raised: the earlier choice goes back to its slot before
        // m_selectedCard is replaced.
        unSelectAllPokers();
        playEffect("audio/table_clickcard.ogg");
        selectPoker(card);
    });
    subscriptions().listenAlone(TableEvent::kHandCardUnselected, [this] { unSelectAllPokers(); });
    return true;
}

Node* GamePokerView::addPile(const std::string& name, float shareOfWidth) {
    auto* pile = create<Layout>(Size(80, 108));
    pile->setBackground("post_point_bg.png", {32, 45, 2, 2});
    return m_root->add(pile, {.at = size().at({shareOfWidth, 0.5}), .anchor = anchor::center, .name = name});
}

// The smaller scale needs both conditions: two players, who hold ten cards instead of seven, and a
// 4:3 screen.
float GamePokerView::myScale() const {
    return m_playerCount == 2 && GetDeviceResolutionType() == DeviceResolutionType::Ratio4x3 ? 0.7f : 0.92f;
}

PokerCards GamePokerView::meldedPart(const PostCombinations& melds) {
    PokerCards cards;
    for (const PostCombination& meld : melds)
        cards.insert(cards.end(), meld.pokers.begin(), meld.pokers.end());
    return cards;
}

// A melded card is rotated to front, and the cards it passes keep their order. With 9 5 6 7 K and
// a meld of 5 6 7, the steps give 5 9 6 7 K, then 5 6 9 7 K, then 5 6 7 9 K, and the result is 3.
// The search starts at front, so a card already placed is not found again.
int GamePokerView::getSortedCombination(PokerCards& cards) {
    auto front = cards.begin();
    for (const PokerCard& melded : meldedPart(SlientCardCombination::search_hand_cards_all_comb(cards)))
        if (const auto found = std::find(front, cards.end(), melded); found != cards.end())
            std::rotate(front++, found, found + 1);
    return static_cast<int>(front - cards.begin());
}

PokerCards GamePokerView::sortCombination(PokerCards cards) {
    const int melded = getSortedCombination(cards);
    // The melded front keeps the order of its melds; the sort begins after it.
    std::sort(cards.begin() + melded, cards.end(), inTrayOrder);
    return cards;
}

int GamePokerView::getCardCount() const {
    return m_counter->count();
}

void GamePokerView::updatePokerHeapNum(int count) {
    if (count >= 0)
        m_counter->setCount(count);
}

void GamePokerView::clearPokerHeap() {
    m_counter->setCount(0);
    m_counter->setVisible(false);
    m_drawPile->removeAllChildren();
}

void GamePokerView::fadeOutPiles(float seconds) {
    // The top discard is a child of m_root, not of the discard pile, so it is listed by itself. It
    // is null when the pile is empty.
    for (Node* part : std::initializer_list<Node*>{m_drawPile, m_discardPile, m_counter, topDiscard()})
        if (part)
            part->run(act::fadeOut(seconds));
}

void GamePokerView::showHeapLight() {
    // Takes the old lights away first, so that repeated calls do not stack them.
    hideHeapLight();
    for (Node* pile : {m_drawPile, m_discardPile})
        pile->add(create<NineSlice>("table_heap_light.png", pile->size() + Size(30, 30), Rect(22, 22, 2, 2)),
                  {.at = pile->size().center(), .z = 1, .name = kPileLight});
    if (!topDiscard())
        return;
    // Tries the top discard as if it were in the hand. Melded cards go to the front and the rest
    // is cut off, so the discard is still in the list only if it melds: with seven cards in hand
    // and one meld of three among the eight, three cards remain to be searched.
    PokerCards hand = getMyHandPokers();
    hand.push_back(topDiscard()->getPoker());
    hand.resize(getSortedCombination(hand));
    if (holds(hand, topDiscard()->getPoker()))
        m_discardPile->add(create<Sprite>("table_heap_combine_light.png"),
                           {.at = m_discardPile->size().center(), .z = 1, .name = kMeldLight});
}

void GamePokerView::hideHeapLight() {
    m_drawPile->removeChild(kPileLight);
    m_discardPile->removeChild(kPileLight);
    m_discardPile->removeChild(kMeldLight);
}

void GamePokerView::showOperatorLight() {
    const TraySlots::Row& slots = m_slots.forHand(0, m_myCards.size());
    if (!m_myCards.empty() && !m_root->child(kHandLight))
        m_root->add(makeHandGlow(slots.front().at, slots.back().at), {.name = kHandLight});
}

Card* GamePokerView::getCardByPoker(const PokerCard& poker) const {
    const auto found = std::ranges::find(m_myCards, poker, &Card::getPoker);
    return found == m_myCards.end() ? nullptr : *found;
}

// The slot depends on the card's index and on the current size of the hand, so the result changes
// as cards come and go. A card outside the hand gives Vec2().
Vec2 GamePokerView::getCardNormalPos(const Card* card) const {
    const auto found = std::ranges::find(m_myCards, card);
    return found == m_myCards.end() ? Vec2() : m_slots.forHand(0, m_myCards.size())[found - m_myCards.begin()].at;
}

Vec2 GamePokerView::getKnockAnimPoint(int position) const {
    return position == 0 ? size().center() + Vec2(0, 68) : m_slots.middle(position).at + Vec2(0, 15);
}

void GamePokerView::initHandCards(const CardCounts& counts, const PokerCards& myCards) {
    for (int position = 0; position < TraySlots::kPositions; ++position)
        clearPoker(position);
    // An entry for position 0 is skipped, because the local hand is built from myCards below.
    for (const auto& [position, count] : counts)
        if (position != 0 && isPosition(position) && count > 0)
            for (const Slot& slot : m_slots.forHand(position, count))
                m_backs[position].push_back(addBack(slot));

    PokerCards hand = myCards;
    std::erase_if(hand, [](const PokerCard& poker) { return !poker.isValid(); });
    // The row is chosen for the number of valid cards, and the hand is then cut to the slots in
    // that row, so that slots[index] cannot run past its end.
    const TraySlots::Row& slots = m_slots.forHand(0, hand.size());
    hand.resize(std::min(hand.size(), slots.size()));
    for (const PokerCard& poker : sortCombination(hand)) {
        const int index = std::ssize(m_myCards);
        // Depth rises from left to right. onCardTouchBegan relies on this when it takes the last
        // matching card as the top one.
        m_myCards.push_back(
            m_root->add(create<Card>(poker), {.at = slots[index].at, .scale = myScale(), .z = kHandZ + index}));
    }
}

Node* GamePokerView::addBack(Slot slot) {
    Node* back = m_root->add(create<Sprite>("card_back.png"), {.at = slot.at, .scale = backScale()});
    back->setRotation(slot.rotation);
    return back;
}

// The card counts as the top discard at once, even if the caller still has to fly it there. An
// invalid poker adds nothing and gives null.
Card* GamePokerView::addPileCard(const PokerCard& poker, Slot from) {
    if (!poker.isValid())
        return nullptr;
    const int z = std::ssize(m_pileCards) + 1;
    Card* card = m_root->add(create<Card>(poker), {.at = from.at, .scale = kPileCardScale, .z = z});
    card->setRotation(from.rotation);
    return m_pileCards.emplace_back(card);
}

void GamePokerView::reconnectionShowCards(const PokerCards& myCards, const PokerCards& pileCards, CardCounts counts) {
    initHandCards(counts, myCards);
    for (Card* card : std::exchange(m_pileCards, {}))
        card->destroy();
    // Of the whole pile, just the newest card gets a node.
    if (!pileCards.empty())
        addPileCard(pileCards.back(), {m_discardPile->position()});
}

// Expects the hand's list to be up to date: the row is picked for the current count, and card i
// goes to slot i.
void GamePokerView::updateCardAttr(int position) {
    const TraySlots::Row& slots = m_slots.forHand(position, cardCountAt(position));
    for (int i = 0; i < static_cast<int>(cardCountAt(position)); ++i) {
        Node* card = position == 0 ? m_myCards[i] : m_backs[position][i];
        card->setZ(position == 0 ? kHandZ + i : i);
        slideCard(*card, slots[i].at, tableTimes::kCardFlight);
        card->run(act::spawn(act::rotateTo(tableTimes::kCardFlight, slots[i].rotation),
                             act::scaleTo(tableTimes::kCardFlight, position == 0 ? myScale() : backScale())));
    }
}

// Sorts by place in the given order: for a hand K 5 6 and the order 5 6 K the keys are 2 0 1.
// Cards missing from the order go last and keep their sequence. No node moves here, so the caller
// has to slide them.
void GamePokerView::resortMyHandCards(const PokerCards& order) {
    std::ranges::stable_sort(m_myCards, {},
                             [&](const Card* card) { return std::ranges::find(order, card->getPoker()); });
}

void GamePokerView::clear() {
    endChoice();
    updateCardAttr(0);
}

void GamePokerView::clearPoker(int position) {
    if (!isPosition(position))
        return;
    for (Node* back : std::exchange(m_backs[position], {}))
        back->removeFromParent();
    if (position != 0)
        return;
    // Runs while the cards still exist, since it resets them one by one and drops the pointers to
    // the selected and the touched card.
    endChoice();
    m_takenCard.reset();
    for (Card* card : std::exchange(m_myCards, {}))
        card->destroy();
}
