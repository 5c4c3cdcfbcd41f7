/*
 * Keeps the rows of melds and answers which cards would fit them. postPokers extends a row or
 * starts one, while eatPokers takes cards out of the pool and always starts one; both end in
 * extendRow, which adds what is missing and animates the row into its slots. After a reconnection
 * the rows are placed directly. The row index is what ties a meld to its place on screen, so rows
 * are only appended.
 */
#include "app/PlayAudioHelper.h"
#include "engine/actions/Actions.h"
#include "game/table/TableEffects.h"
#include "game/table/TableTimes.h"
#include "game/table/TableZoneManager.h"
#include "game/widgets/CheckedCard.h"
#include "game/widgets/PoolCard.h"

#include <ranges>

using namespace engine;

namespace {

constexpr Vec2 kBelowSlot{0, -50};

PokerCards inMeldOrder(PokerCards cards) {
    std::ranges::sort(cards, inPointOrder);
    return cards;
}

// Expects the row sorted by point, as it reads the first two cards to tell a set from a run and
// the ends as lowest and highest. A run of 5, 6, 7 takes a 4 or an 8 of its colour, and a set of
// 9s takes another 9.
bool takesCard(const PokerCards& row, const PokerCard& card) {
    if (row.size() < 3)
        return false;
    if (row[0].point == row[1].point)
        return row[0].point == card.point;
    return row[0].color == card.color && (card.point + 1 == row.front().point || card.point == row.back().point + 1);
}

} // namespace

float TableZoneManager::postPokers(int position, const PostCombination& meld) {
    // A row that shares a card with the meld is the one being extended: if 5, 6, 7 lies there and
    // the meld is 5, 6, 7, 8, only the 8 is added.
    const int index = getCheckoutCardsIndex(position, meld.pokers);
    if (index < 0)
        addRow(position, meld);
    else
        extendRow(position, index, meld);
    playEffect("audio/table_use.ogg");
    return tableTimes::kCardFlight;
}

float TableZoneManager::eatPokers(int position, const PostCombination& meld, const PokerCards& remaining) {
    removeSwitchEatTips();
    // The pool is rebuilt from the cards that remain, in their old order, so the packing below
    // closes the gaps. Eaten cards fade out here and appear again as new small cards in the row.
    for (PoolCard* card : std::exchange(m_pool, {})) {
        if (holds(remaining, card->getPoker()))
            m_pool.push_back(card);
        else
            fadeAway(*card, kBesidePool, tableTimes::kCardSlide);
    }
    packPool(m_slots.makePoolCardsPosition(std::ssize(m_pool)));
    addRow(position, meld);
    playEffect("audio/table_eat.ogg");
    return tableTimes::kCardFlight;
}

void TableZoneManager::addRow(int position, const PostCombination& meld) {
    std::vector<MeldRow>& rows = m_rows.at(position);
    const int count = std::ssize(rows);
    // The older rows are moved only before the tenth and the thirteenth row. This has to happen
    // before the new row exists, because needLayoutCheckoutCards itself counts one more.
    if (count == 9 || count == 12)
        needLayoutCheckoutCards(position);
    rows.emplace_back();
    extendRow(position, count, meld);
}

/// The cards that the row has already make room for the new ones, which may go in front of them.
void TableZoneManager::extendRow(int position, int index, const PostCombination& meld) {
    std::vector<MeldRow>& rows = m_rows.at(position);
    MeldRow& row = rows.at(index);
    // The copy is what tells old cards from new ones once the row has been sorted.
    const MeldRow earlier = row;
    for (const PokerCard& card : meld.pokers) {
        // The row is read again for each card, so a card that the meld lists twice is added once.
        if (!holds(pokersOf(row), card))
            addMeldCard(row, card);
    }
    // A new row keeps the order of its meld. An extended one is sorted: a 5 added to 6, 7, 8 takes
    // slot 0 and the others move up by one.
    if (!earlier.empty())
        std::ranges::sort(row, inPointOrder, &Card::getPoker);

    // Asks for as many slots as the row really has, since addMeldCard skips a card for which no
    // widget could be made.
    const std::vector<Vec2> slots =
        m_slots.makeCheckoutPokerPosition(position, index, std::ssize(row), std::ssize(rows));
    for (int i = 0; i < std::ssize(row); ++i) {
        CheckedCard& card = *row[i];
        card.setZ(kCardZ + i);
        if (std::ranges::count(earlier, &card)) {
            slideCard(card, slots[i], tableTimes::kCardSlide);
            card.run(act::sequence(act::scaleTo(tableTimes::kMeldCardSwell, 1.5f),
                                   act::scaleTo(tableTimes::kMeldCardSettle, 1)));
        } else {
            card.setPosition(slots[i] + kBelowSlot);
            fadeInTo(card, slots[i], tableTimes::kCardSlide);
        }
    }
}

void TableZoneManager::addMeldCard(MeldRow& row, const PokerCard& card) {
    if (CheckedCard* widget = add(create<CheckedCard>(card), {.z = kCardZ + static_cast<int>(row.size())}))
        row.push_back(widget);
}

/// Moves the rows to where they stand once there is one more.
void TableZoneManager::needLayoutCheckoutCards(int position) {
    const std::vector<MeldRow>& rows = m_rows.at(position);
    for (int index = 0; index < std::ssize(rows); ++index) {
        const MeldRow& row = rows[index];
        const std::vector<Vec2> slots =
            m_slots.makeCheckoutPokerPosition(position, index, std::ssize(row), std::ssize(rows) + 1);
        for (int i = 0; i < std::ssize(row); ++i) {
            row[i]->setZ(kCardZ + i);
            row[i]->run(act::moveTo(tableTimes::kCardSlide, slots[i]));
        }
    }
}

void TableZoneManager::reconnectionShowCheckoutCards(int position, const PostCombinations& melds) {
    for (int index = 0; index < std::ssize(melds); ++index) {
        // Fetched anew for each meld, because appending a row may move the earlier ones in memory.
        // Indexes start at 0, so the position must have no rows yet.
        MeldRow& row = m_rows.at(position).emplace_back();
        for (const PokerCard& card : inMeldOrder(melds[index].pokers))
            addMeldCard(row, card);
        const std::vector<Vec2> slots =
            m_slots.makeCheckoutPokerPosition(position, index, std::ssize(row), std::ssize(melds));
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i]->setPosition(slots[i]);
    }
}

int TableZoneManager::getCheckoutCardsIndex(int position, const PokerCards& cards) const {
    const std::vector<MeldRow>& rows = meldRows(position);
    const auto found = std::ranges::find_if(rows, [&](const MeldRow& row) { return holdsAny(pokersOf(row), cards); });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The index passed on counts within a row and starts again at 0 for the next. The visitor must not
// add or remove rows or cards while the walk is running.
void TableZoneManager::forEachMeldCard(const std::function<void(CheckedCard&, int)>& visit) const {
    for (const std::vector<MeldRow>& rows : m_rows) {
        for (const MeldRow& row : rows) {
            for (int i = 0; i < std::ssize(row); ++i)
                visit(*row[i], i);
        }
    }
}

bool TableZoneManager::is_discard_comb_card(const PokerCard& card) const {
    const PokerCards pool = pokersOf(m_pool);
    const auto has = [&](int step) { return holds(pool, {card.color, static_cast<std::uint8_t>(card.point + step)}); };
    // Two pool cards of the same point complete a set. For a run, a 7 needs 5 and 6, 6 and 8, or 8
    // and 9 of its own colour.
    return std::ranges::count(pool, card.point, &PokerCard::point) >= 2 || (has(-1) && (has(-2) || has(1))) ||
           (has(1) && has(2));
}

bool TableZoneManager::is_discard_kelvo_card(const PokerCard& card) const {
    // Looks at the melds of all positions. Each row is sorted as a copy, because a row as first
    // laid down may be in another order.
    return std::ranges::any_of(m_rows | std::views::join,
                               [&](const MeldRow& row) { return takesCard(inMeldOrder(pokersOf(row)), card); });
}
