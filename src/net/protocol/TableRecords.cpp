/*
 * Compares two knock offers by card, by number of melds and by special melds. Runs and sets are
 * filtered out first, so they count only through the total.
 */
#include "net/protocol/TableRecords.h"

#include <algorithm>

namespace {

PostCombinations specialMelds(PostCombinations melds) {
    std::erase_if(melds, [](const PostCombination& meld) { return meld.isRunOrSet(); });
    return melds;
}

// Only the last meld in `others` with the same last card is considered; its type and first card
// must match too, while the cards between are not compared. An empty meld has no counterpart.
bool hasCounterpart(const PostCombination& meld, const PostCombinations& others) {
    const auto found = std::find_if(others.rbegin(), others.rend(), [&](const PostCombination& other) {
        return !meld.pokers.empty() && !other.pokers.empty() && meld.pokers.back() == other.pokers.back();
    });
    return found != others.rend() && found->type == meld.type && found->pokers.front() == meld.pokers.front();
}

} // namespace

bool RushKnockInfo::is_same_knock_mode(const RushKnockInfo& other) const {
    const PostCombinations mine = specialMelds(melds);
    const PostCombinations theirs = specialMelds(other.melds);
    return card == other.card && melds.size() == other.melds.size() && mine.size() == theirs.size() &&
           std::ranges::all_of(mine, [&](const PostCombination& meld) { return hasCounterpart(meld, theirs); });
}
