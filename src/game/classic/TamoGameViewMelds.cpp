/*
 * Decides which offered melds fit the current state, raises one as a suggestion and follows the
 * player's taps. A choice starts from eligibleMelds(), is picked by suggestMeld() or by the tapped
 * card, and ends in chooseMeld(), which keeps m_chosenMeld, m_selection and the raised cards in
 * step. Taking single cards back can leave a selection that is no meld; the button then turns
 * grey.
 */
#include "game/classic/TamoGameView.h"
#include "game/table/OperatorManager.h"
#include "game/widgets/Card.h"

using enum OPERATOR_STATE;

namespace {

// The result points into the list passed in, so that list must outlive it. Of several matches the
// last wins.
template <class Test>
const PostCombination* lastWhere(const PostCombinations& melds, Test test) {
    const auto found = std::find_if(melds.rbegin(), melds.rend(), test);
    return found == melds.rend() ? nullptr : &*found;
}

/// The place of the meld's pool card; the deeper in the pool, the more cards come with it.
int poolDepth(const PostCombination& meld, const TableZoneManager& zones) {
    // A meld without pool cards keeps this maximum, so it loses to one that has some.
    int smallest = std::numeric_limits<int>::max();
    for (const PokerCard& card : meld.pokers) {
        if (card.flags & PokerCard::kFromPool)
            smallest = std::min(smallest, zones.getPoolcardIndex(card));
    }
    return smallest;
}

} // namespace

PostCombinations TamoGameView::eligibleMelds() const {
    PostCombinations melds = m_offeredMelds;
    std::erase_if(melds, [this](const PostCombination& meld) {
        return m_state != Eating && !(m_state == Posting && meld.isRunOrSet());
    });
    return melds;
}

bool TamoGameView::isSelected(const PostCombination& meld) const {
    return meld.pokers.size() == m_selection.size() && holdsAll(m_selection, meld.pokers);
}

const PostCombination* TamoGameView::suggestMeld(const PostCombinations& eligible) const {
    // Cards already raised come first: a meld sharing one of them is kept up before place or score
    // is compared.
    if (const auto* begun =
            lastWhere(eligible, [this](const auto& meld) { return holdsAny(meld.pokers, m_selection); }))
        return begun;
    if (eligible.empty())
        return nullptr;
    if (m_state == Eating)
        return &*std::ranges::min_element(eligible, {}, [this](const auto& meld) { return poolDepth(meld, *m_zones); });
    return &*std::ranges::max_element(eligible, {}, &PostCombination::get_comb_score);
}

/// Enters a choice: only cards of the eligible melds can be tapped, and the likeliest meld is raised.
void TamoGameView::updateHandSelects() {
    const PostCombinations eligible = eligibleMelds();
    chooseMeld(suggestMeld(eligible));
    enablePokerSelection(cardsOf(eligible));
}

void TamoGameView::updateHandSelects(const PokerCard& card) {
    const PostCombinations eligible = eligibleMelds();
    const auto holdsCard = [&](const PostCombination& meld) { return holds(meld.pokers, card); };
    // A meld that holds the tapped card and the whole selection is preferred: with 4-5 raised, a
    // tap on 6 finds 4-5-6 before another meld with that 6.
    const PostCombination* target =
        lastWhere(eligible, [&](const auto& meld) { return holdsCard(meld) && holdsAll(meld.pokers, m_selection); });
    if (!target)
        target = lastWhere(eligible, holdsCard);
    if (!target && !eligible.empty())
        target = &eligible.front();
    if (target) {
        chooseMeld(target);
        m_actionBar->showButtons(BarFlag::kYesBright);
    }

    if (m_state == Eating)
        m_zones->selectPoolCards(m_chosenMeld.pokers);
    else if (m_state == Kelvo)
        m_zones->selectCheckoutCards(m_chosenMeld.pokers);
}

void TamoGameView::unselectHandSelects(const PokerCard& card) {
    std::erase(m_selection, card);
    downPokers({card});
    // The rest must equal a meld exactly: lowering the 6 of 3-4-5-6 finds 3-4-5 if that is
    // offered. Without a match m_chosenMeld keeps its old value.
    const PostCombination* rest = lastWhere(m_offeredMelds, [this](const auto& meld) { return isSelected(meld); });
    if (rest)
        m_chosenMeld = *rest;
    m_actionBar->showButtons(rest ? BarFlag::kYesBright : BarFlag::kYesGrey);
}

/// Null only lowers what is selected.
void TamoGameView::chooseMeld(const PostCombination* meld) {
    // Lowering comes before raising, so a card in both the old and the new selection ends up
    // raised.
    downPokers(std::exchange(m_selection, {}));
    if (!meld)
        return;
    m_chosenMeld = *meld;
    m_selection = meld->pokers;
    upPokers(m_selection);
}
