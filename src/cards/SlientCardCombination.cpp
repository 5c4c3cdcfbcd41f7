/*
 * Finds melds in a hand by backtracking: candidates are listed, one is taken out, and the search
 * goes on with the remaining cards. One search looks for the arrangement with the best score, the
 * other for melds that leave few enough cards to knock. MeldPotential prunes both whenever the
 * hand is made of distinct cards of one pack. The order in which candidates are listed decides
 * which of several equal solutions is returned, so changing it changes results.
 */
#include "cards/SlientCardCombination.h"

#include "cards/MeldPotential.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace {

using Search = SlientCardCombination;
using Stretch = std::span<const PokerCard>;

constexpr std::size_t kShortestMeld = 3;
constexpr std::size_t kFullHand = 11;

bool follows(const PokerCard& low, const PokerCard& high) {
    return low.color == high.color && low.point + 1 == high.point;
}

PokerCards sortedByColor(PokerCards cards) {
    // The colour outweighs any point, so suits stay together with their points ascending: the
    // heart five sorts as 2 * 256 + 5 = 517.
    std::ranges::sort(cards, {}, [](const PokerCard& card) { return card.color << 8 | card.point; });
    return cards;
}

/// Cuts the cards wherever two neighbours do not belong together, and visits the stretches long enough for a meld.
void forEachStretch(const PokerCards& cards, auto belongTogether, auto visit) {
    // The next stretch starts where the last one ended. For 3, 4, 5, 9 of one suit, the stretch 0
    // to 3 is visited, and the 9 alone is too short.
    for (std::size_t start = 0, end = 1; start < cards.size(); start = end++) {
        while (end < cards.size() && belongTogether(cards[end - 1], cards[end]))
            ++end;
        if (end - start >= kShortestMeld)
            visit(Stretch(cards).subspan(start, end - start));
    }
}

/// For five cards: 1-5, 1-4, 1-3, 2-4, 2-5, 3-5.
void search_straight_flush_i(Stretch stretch, PostCombinations& melds) {
    const auto add = [&](std::size_t start, std::size_t end) {
        PostCombination run{0, PostCombination::kRun, {stretch.begin() + start, stretch.begin() + end}};
        // The list may already hold melds from the caller; an equal run is not added twice.
        if (std::ranges::find(melds, run) == melds.end())
            melds.push_back(std::move(run));
    };
    for (std::size_t end = stretch.size(); end >= kShortestMeld; --end)
        add(0, end);
    // Runs from the first card are done above, so start begins at 1 here.
    for (std::size_t end = kShortestMeld + 1; end <= stretch.size(); ++end) {
        for (std::size_t start = 1; start + kShortestMeld <= end; ++start)
            add(start, end);
    }
}

void search_three_of_kind_i(Stretch group, PostCombinations& melds) {
    melds.push_back({0, PostCombination::kSet, {group.begin(), group.end()}});
    if (group.size() == kShortestMeld)
        return;
    // Four of a kind can also give up one card to a run, so each of its four triples is a
    // candidate besides the whole group.
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}})
        melds.push_back({0, PostCombination::kSet, {group[a], group[b], group[c]}});
}

PostCombinations candidatesOf(const PokerCards& cards) {
    PostCombinations candidates;
    Search::search_comb_hand_card(cards, candidates);
    return candidates;
}

bool contains(const PokerCards& cards, const PokerCard& card) {
    return std::ranges::find(cards, card) != cards.end();
}

PokerCards without(PokerCards cards, const PostCombination& meld) {
    // Removes by equality, so if the hand repeats a card of the meld, all its copies go.
    std::erase_if(cards, [&](const PokerCard& card) { return contains(meld.pokers, card); });
    return cards;
}

int scoreOf(const PokerCards& cards) {
    int score = 0;
    for (const PokerCard& card : cards)
        score += Search::get_score_by_card(card);
    return score;
}

/// Takes the melds' cards out of the hand and returns them, meld after meld.
PokerCards takeMelded(PokerCards& hand, const PostCombinations& melds) {
    PokerCards melded;
    for (const PostCombination& meld : melds) {
        for (const PokerCard& card : meld.pokers) {
            // Takes one copy per meld card, and skips a meld card that the hand does not hold.
            if (const auto held = std::ranges::find(hand, card); held != hand.end()) {
                hand.erase(held);
                melded.push_back(card);
            }
        }
    }
    return melded;
}

/// A hand made ready for a search. Pruning is sound only within one pack, so a hand with repeated or foreign cards is
/// searched in full while it is small, and loses those cards when a full search could freeze the screen.
struct SearchedHand {
    SearchedHand(const PokerCards& hand, MeldPotential::Weight weight) {
        // Collects the distinct valid cards first; if none was dropped, the hand is searched with
        // pruning.
        for (const PokerCard& card : hand) {
            if (card.isValid() && !contains(cards, card))
                cards.push_back(card);
        }
        // With a repeated card, eleven cards are searched as they are and without pruning, while
        // twelve become eleven distinct ones and are pruned.
        if (cards.size() < hand.size() && hand.size() <= kFullHand)
            cards = hand;
        else
            potential.emplace(weight);
    }

    PokerCards cards;
    std::optional<MeldPotential> potential;
};

// Maximises the score of the melded cards minus that of the others. As the two add up to a fixed
// total for the hand, this is the same as melding the greatest score, which is what MeldPotential
// can predict.
class BestArrangementSearch {
public:
    explicit BestArrangementSearch(const PokerCards& hand) : m_hand(hand, Search::get_score_by_card) {
        if (m_hand.potential)
            m_reachable = m_hand.potential->of(m_hand.cards);
        search_max_score_combination_i(m_hand.cards, 0);
    }

    const PostCombinations& melds() const { return m_best; }

private:
    /// True once nothing better can follow.
    bool search_max_score_combination_i(const PokerCards& cards, int melded) {
        const PostCombinations candidates = candidatesOf(cards);
        // No further meld fits, so this arrangement is complete. With pruning, only branches that
        // can still reach m_reachable get this far, and the remaining cards add nothing, so it is
        // already a best one and the search may stop.
        if (candidates.empty()) {
            keepIfBest(melded - scoreOf(cards));
            return m_hand.potential.has_value();
        }
        for (const PostCombination& candidate : candidates) {
            const PokerCards rest = without(cards, candidate);
            const int score = melded + scoreOf(candidate.pokers);
            // The score so far plus the most that the remaining cards could add falls short of the
            // hand's optimum.
            if (m_hand.potential && score + m_hand.potential->of(rest) < m_reachable)
                continue;
            m_current.push_back(candidate);
            if (search_max_score_combination_i(rest, score))
                return true;
            m_current.pop_back();
        }
        return false;
    }

    void keepIfBest(int value) {
        // Strictly greater, so the first of several equal arrangements stays.
        if (value > m_bestValue) {
            m_bestValue = value;
            m_best = m_current;
        }
    }

    SearchedHand m_hand;
    // Stays 0 and unread when the hand is searched without pruning.
    int m_reachable = 0;
    // Must lie below real results, or keepIfBest would reject them: eleven unmelded cards cost at
    // most 11 * 15 = 165.
    int m_bestValue = -500;
    PostCombinations m_current;
    PostCombinations m_best;
};

// Looks for the first set of melds that leaves at most two cards, then tries to lay those off on
// the melds.
class KnockSearch {
public:
    // The weight of 1 makes the potential count cards instead of points. The hand's original size
    // decides how many melds are needed, even if cards were dropped for the search.
    explicit KnockSearch(const PokerCards& hand)
        : m_hand(hand, [](const PokerCard&) { return 1; }),
          m_needsThreeMelds(hand.size() == kFullHand - 1 || hand.size() == kFullHand) {}

    bool run() { return search_knock_combination_i(m_hand.cards, 0); }

    const PostCombinations& melds() const { return m_melds; }
    /// A card that fitted no meld.
    const std::optional<PokerCard>& leftCard() const { return m_leftCard; }

private:
    /// At least `unmeldable` of the cards are known to stay out of every arrangement.
    bool search_knock_combination_i(const PokerCards& cards, std::size_t unmeldable) {
        if (cards.size() < kShortestMeld)
            return cards.size() == 2 ? is_total_poker_knock(cards[0], cards[1]) : finishWithAtMostOne(cards);

        // Two cards may remain only beside exactly meldsForTwoLeft() melds. Once that many are
        // laid and three or more cards are still here, another meld would exceed the number, so at
        // most one card may stay out.
        const std::size_t mayStayOut = m_melds.size() < meldsForTwoLeft() ? 2 : 1;
        // Taking a meld away cannot make more of the other cards meldable, so the caller's count
        // still holds here and may reject the branch without a new query. Otherwise it is
        // refreshed: if 7 of 10 cards can be melded, 3 stay out and the branch ends.
        if (m_hand.potential && unmeldable <= mayStayOut)
            unmeldable = cards.size() - m_hand.potential->of(cards);
        if (unmeldable > mayStayOut)
            return false;

        for (const PostCombination& candidate : candidatesOf(cards)) {
            m_melds.push_back(candidate);
            // On success the melds stay on the stack, where melds() reads them; on failure the
            // candidate is taken off again.
            if (search_knock_combination_i(without(cards, candidate), unmeldable))
                return true;
            m_melds.pop_back();
        }
        return false;
    }

    bool finishWithAtMostOne(const PokerCards& cards) {
        // Eleven cards as a run of six, a run of four and one card are refused here. The search
        // then goes on until it splits the six into two runs of three.
        if (m_needsThreeMelds && m_melds.size() == 2)
            return false;
        // A single card that extends a meld counts as melded, and m_leftCard stays empty.
        if (!cards.empty() && !layOff(cards.front()))
            m_leftCard = cards.front();
        return true;
    }

    bool is_total_poker_knock(const PokerCard& first, const PokerCard& second) {
        if (m_melds.size() != meldsForTwoLeft())
            return false;
        // The order matters for neighbours: with a run of 4, 5, 6 and the 8 and 7 of its suit
        // left, the 8 fails, the 7 fits, and the 8 then fits on a second try.
        const bool firstFits = layOff(first);
        if (!layOff(second))
            m_leftCard = second;
        else if (!firstFits && !layOff(first)) // the second may have made room for it
            m_leftCard = first;
        return true;
    }

    bool layOff(const PokerCard& card) {
        // Stops at the first meld that accepts the card. That meld grows, so the card later counts
        // in its score.
        return std::ranges::any_of(m_melds,
                                   [&](PostCombination& meld) { return Search::is_insert_combination(card, meld); });
    }

    std::size_t meldsForTwoLeft() const { return m_needsThreeMelds ? 3 : 2; }

    SearchedHand m_hand;
    bool m_needsThreeMelds;
    PostCombinations m_melds;
    std::optional<PokerCard> m_leftCard;
};

// The defaults mean a knock without a bonus; a flag of 0 keeps the bonus out of the score map.
struct KnockKind {
    Search::KnockType type = Search::KnockType::None;
    std::int16_t bonus = 0;
    std::uint16_t flag = 0;
};

KnockKind classify(const std::optional<PokerCard>& leftCard, bool eat) {
    using enum Search::KnockType;
    if (!leftCard)
        return {NothingLeft};
    if (!eat)
        return {OneLeft, 150, Search::kOneLeftBonus};
    // Tested before the ranks, so that a point outside the pack does not fall into one of the
    // bonuses below.
    if (leftCard->point < kTwo || leftCard->point > kAce)
        return {};
    if (leftCard->point == kAce)
        return {EatAce, 150, Search::kEatAceBonus};
    // The ace has been handled, so this leaves jack, queen and king.
    if (leftCard->point >= kJack)
        return {EatFace, 100, Search::kEatFaceBonus};
    return {EatNumber, 50, Search::kEatNumberBonus};
}

Search knockRecord(const PokerCards& hand, bool eat, const KnockKind& kind, const PostCombinations& melds) {
    Search record{.knock_type = kind.type, .eat = eat, .bonus_score = kind.bonus, .score_flags = kind.flag};
    // Cards laid off on a meld are counted here, a left card is not. Melds worth 60 with a bonus
    // of 150 make a total of 210.
    for (const PostCombination& meld : melds)
        record.card_score += scoreOf(meld.pokers);
    record.total_score = record.card_score + record.bonus_score;
    record.pokers = hand;
    record.score_map[Search::kCardScore] = record.card_score;
    if (kind.flag != 0)
        record.score_map[kind.flag] = kind.bonus;
    return record;
}

/// Nothing when the hand does not knock.
std::optional<PostCombinations> knockMelds(const PokerCards& hand) {
    Search record;
    PostCombinations melds;
    // The record is needed only for the call; callers want the melds, or just whether there are
    // any.
    if (!Search::search_knock_combination(hand, false, record, melds))
        return std::nullopt;
    return melds;
}

} // namespace

PostCombinations SlientCardCombination::search_hand_cards_all_comb(const PokerCards& hand) {
    PostCombinations melds = BestArrangementSearch(hand).melds();
    // With enough melds for a knock, the knock search's melds replace the best arrangement,
    // because they also include the cards laid off on them.
    if ((hand.size() >= 10 && melds.size() >= 3) || (hand.size() == 8 && melds.size() >= 2))
        return knockMelds(hand).value_or(PostCombinations{});
    return melds;
}

void SlientCardCombination::get_sorted_combination_hand_pokers(PokerCards& hand) {
    // Takes the melded cards out of the hand, so the sort below touches only the others and each
    // meld keeps its own order.
    const PokerCards melded = takeMelded(hand, search_hand_cards_all_comb(hand));
    std::ranges::sort(hand, inPointOrder);
    hand.insert(hand.begin(), melded.begin(), melded.end());
}

bool SlientCardCombination::get_all_combination_discard(const PokerCards& hand, PokerCards& discards) {
    // The list may arrive with cards in it, so the return value tells whether this call added one.
    const std::size_t before = discards.size();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // Each card is left out in turn: eleven cards mean eleven trials with ten, and a card
        // whose absence still allows a knock may be discarded.
        PokerCards rest = hand;
        rest.erase(rest.begin() + i);
        if (knockMelds(rest))
            discards.push_back(hand[i]);
    }
    return discards.size() > before;
}

bool SlientCardCombination::search_knock_combination(const PokerCards& hand, bool eat, SlientCardCombination& result,
                                                     PostCombinations& melds) {
    // Comes first because the ordinary search would break a straight into runs. On success the
    // melds are appended and result is overwritten; on failure both stay untouched.
    if (is_dragon(hand)) {
        melds.push_back({0, PostCombination::kDragon, sortedByColor(hand)});
        result = knockRecord(hand, eat, {KnockType::Dragon}, {melds.back()});
        return true;
    }
    KnockSearch search(hand);
    if (!search.run())
        return false;
    melds.insert(melds.end(), search.melds().begin(), search.melds().end());
    result = knockRecord(hand, eat, classify(search.leftCard(), eat), search.melds());
    return true;
}

SlientCardCombination SlientCardCombination::search_max_score_combination(const PokerCards& hand) {
    // Starts with the whole hand as left over; takeMelded then moves the melded cards from there
    // into pokers.
    SlientCardCombination record{.left_pokers = hand};
    record.pokers = takeMelded(record.left_pokers, BestArrangementSearch(hand).melds());
    record.card_score = scoreOf(record.pokers);
    // Stored as a negative number, so the total is a plain sum: 30 melded and 15 left give 30 +
    // (-15) = 15.
    record.left_score = -scoreOf(record.left_pokers);
    record.total_score = record.card_score + record.left_score;
    record.score_map = {{kCardScore, record.card_score}, {kLeftScore, record.left_score}};
    return record;
}

void SlientCardCombination::search_comb_hand_card(const PokerCards& cards, PostCombinations& melds) {
    // Runs are listed before sets, so among equal solutions the searches prefer one that begins
    // with a run.
    search_straight_flush(cards, melds);
    search_three_of_kind(cards, melds);
}

void SlientCardCombination::search_straight_flush(const PokerCards& cards, PostCombinations& melds) {
    forEachStretch(sortedByColor(cards), follows, [&](Stretch stretch) { search_straight_flush_i(stretch, melds); });
}

void SlientCardCombination::search_three_of_kind(const PokerCards& cards, PostCombinations& melds) {
    PokerCards sorted = cards;
    std::ranges::sort(sorted, inPointOrder);
    const auto samePoint = [](const PokerCard& a, const PokerCard& b) { return a.point == b.point; };
    forEachStretch(sorted, samePoint, [&](Stretch group) { search_three_of_kind_i(group, melds); });
}

bool SlientCardCombination::is_dragon(const PokerCards& cards) {
    const PokerCards sorted = sortedByColor(cards);
    // Looks for a neighbour that breaks the straight by suit, gap or repetition. An empty hand has
    // no such pair either, hence the separate test.
    return !sorted.empty() && std::ranges::adjacent_find(sorted, std::not_fn(follows)) == sorted.end();
}

// Adds the card if it fits. A run of 4, 5, 6 takes the 3 of its suit in front and the 7 behind,
// which keeps the points ascending for later calls; a type other than run or set takes nothing.
bool SlientCardCombination::is_insert_combination(PokerCard card, PostCombination& meld) {
    PokerCards& cards = meld.pokers;
    if (cards.empty())
        return false;
    const bool isRunOfItsColor = meld.type == PostCombination::kRun && card.color == cards.front().color;
    if (isRunOfItsColor && card.point + 1 == cards.front().point)
        cards.insert(cards.begin(), card);
    else if (isRunOfItsColor && card.point == cards.back().point + 1)
        cards.push_back(card);
    else if (meld.type == PostCombination::kSet && card.point == cards.front().point)
        cards.push_back(card);
    else
        return false;
    return true;
}

int SlientCardCombination::get_score_by_card(const PokerCard& card) {
    // Points outside the pack score 0 here, where get_base_score alone would give them 5.
    return card.point >= kTwo && card.point <= kAce ? card.get_base_score() : 0;
}
