/*
 * Checks card scores and stored forms, then the meld search, first on fixed hands and then against
 * PlainSearch, a slow search that tries melds in every order. Both searches take their candidates
 * and card scores from SlientCardCombination, so their agreement says nothing about those two;
 * separate tests pin them down. Results are compared as exact sequences, which makes the order of
 * candidates and the choice between ties part of what is tested.
 */
#include "cards/SlientCardCombination.h"
#include "support/WireNotation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace {

using Search = SlientCardCombination;

PostCombination runOf(const std::string& names) {
    return {0, PostCombination::kRun, cardsOf(names)};
}

PostCombination setOf(const std::string& names) {
    return {0, PostCombination::kSet, cardsOf(names)};
}

// The search writes to an output list, so each call starts with an empty one.
PostCombinations candidatesOf(const PokerCards& cards) {
    PostCombinations melds;
    Search::search_comb_hand_card(cards, melds);
    return melds;
}

/// The rules step by step, trying every order of melds.
struct PlainSearch {
    // The melds taken on the present branch. arrange() leaves it as it found it, while a
    // successful knock() leaves its answer here.
    PostCombinations current;
    PostCombinations best;
    // Far below what a hand of up to 14 cards can come to, so the first complete arrangement is
    // always taken.
    int bestValue = -500;

    static int score(const PokerCards& cards) {
        int sum = 0;
        for (const PokerCard& card : cards)
            sum += Search::get_score_by_card(card);
        return sum;
    }

    // Erases every card equal to one in the meld, so when a hand holds a card twice, both copies
    // go.
    static PokerCards rest(PokerCards cards, const PostCombination& meld) {
        for (const PokerCard& card : meld.pokers)
            std::erase(cards, card);
        return cards;
    }

    // Values an arrangement as points melded minus points left: 15 melded with 5 left counts 10.
    // Only a branch with no candidate remaining is valued.
    void arrange(const PokerCards& cards, int running) {
        const PostCombinations candidates = candidatesOf(cards);
        // The strict comparison keeps the first of several equal arrangements, so ties are settled
        // by candidate order.
        if (candidates.empty() && running - score(cards) > bestValue) {
            bestValue = running - score(cards);
            best = current;
        }
        for (const PostCombination& meld : candidates) {
            current.push_back(meld);
            arrange(rest(cards, meld), running + score(meld.pokers));
            current.pop_back();
        }
    }

    // Offers the card to the melds in order and stops at the first that takes it. The meld is
    // passed by reference, so a change made to it stays in current.
    bool layOff(const PokerCard& card) {
        for (PostCombination& meld : current) {
            if (Search::is_insert_combination(card, meld))
                return true;
        }
        return false;
    }

    // Melds until at most two cards remain, going back whenever a branch fails. On success nothing
    // is popped, so current holds the first answer found; on failure it is as before the call.
    bool knock(const PokerCards& cards, bool threeNeeded) {
        if (cards.size() < 2) {
            // Refuses exactly two melds, not fewer: a single long run may use up a hand of ten.
            if (threeNeeded && current.size() == 2)
                return false;
            if (cards.size() == 1)
                layOff(cards[0]);
            return true;
        }
        if (cards.size() == 2) {
            if (current.size() != (threeNeeded ? 3u : 2u))
                return false;
            // Laying off the second card can make room for the first, so a refused first card is
            // tried again. With 2s 3s 4s melded and 6s 5s left, 6s has no place until 5s is in.
            const bool dropped = !layOff(cards[0]);
            if (layOff(cards[1]) && dropped)
                layOff(cards[0]);
            return true;
        }
        for (const PostCombination& meld : candidatesOf(cards)) {
            current.push_back(meld);
            if (knock(rest(cards, meld), threeNeeded))
                return true;
            current.pop_back();
        }
        return false;
    }
};

/// Drawn from few points and suits, so that melds overlap and tie.
PokerCards denseHand(std::mt19937& random, std::size_t size) {
    const int colors = 2 + random() % 3;
    // Rounds up so that the pack holds at least size cards: 14 cards in 3 colors need 5 points,
    // which gives 15.
    const int points = (size + colors - 1) / colors + random() % 3;
    // Keeps the highest point at or below the ace. Even 22 cards in 2 colors use at most 13
    // points, so the divisor stays at 1 or more.
    const int lowest = kTwo + random() % (14 - points);
    PokerCards pack;
    for (int i = 0; i < colors * points; ++i)
        pack.push_back({std::uint8_t(kSpade + i % colors), std::uint8_t(lowest + i / colors)});
    std::ranges::shuffle(pack, random);
    pack.resize(size);
    return pack;
}

TEST(PokerCard, ScoresAndStoredForms) {
    PokerCard card{kDiamond, kAce, PokerCard::kFromPool};
    EXPECT_EQ(card, cardsOf("Ad")[0]);
    // The color is in the high byte and the point in the low one: 4 * 256 + 14 = 1038.
    EXPECT_EQ(card.to_db_card(), 1038);
    // Text without a colon is ignored, and the card keeps its old value.
    card.parse_string("213");
    EXPECT_EQ(card.to_string(), "4:14");
    card.parse_string("2:13");
    EXPECT_EQ(card, cardsOf("Kh")[0]);
    card.parse_db_card(0x0305);
    EXPECT_EQ(card, cardsOf("5c")[0]);

    EXPECT_EQ(PokerCard{}.get_base_score(), 5);
    EXPECT_EQ(Search::get_score_by_card({}), 0);
    EXPECT_EQ(runOf("Ts Js Qs Ks As").get_comb_score(), 50);
    EXPECT_EQ((PostCombination{0, 5, cardsOf("5s As")}.get_comb_score()), 15);
    EXPECT_EQ(PostCombination{}.get_comb_score(), 0);
    for (std::uint8_t color = 0; color <= 5; ++color)
        EXPECT_EQ(getColorType(color), "dshcdd"[color]);
}

TEST(MeldSearch, CandidatesComeInTheirFixedOrder) {
    // Runs come before sets, and the ace ends a run after the king but does not join 2s 3s. Four
    // sixes give the full set first, then its four triples.
    EXPECT_EQ(candidatesOf(cardsOf("6h 5h 4h 3h 2h As Ks Qs 2s 3s 6s 6c 6d")),
              (PostCombinations{runOf("Qs Ks As"), runOf("2h 3h 4h 5h 6h"), runOf("2h 3h 4h 5h"), runOf("2h 3h 4h"),
                                runOf("3h 4h 5h"), runOf("3h 4h 5h 6h"), runOf("4h 5h 6h"), setOf("6s 6h 6c 6d"),
                                setOf("6s 6h 6c"), setOf("6s 6h 6d"), setOf("6s 6c 6d"), setOf("6h 6c 6d")}));
    EXPECT_THAT(candidatesOf(cardsOf("2s 3s 3s 4s")), testing::IsEmpty());
}

TEST(MeldSearch, ClassifiesKnocks) {
    using enum Search::KnockType;
    // With eat set, the same run 2s 3s 4s ends at 65, 115 or 165 depending on whether a 9, a jack
    // or an ace is eaten. In the last case ten cards form just two melds, which is no knock.
    const struct {
        const char* hand;
        bool eat;
        Search::KnockType type;
        int total;
        int flags;
    } cases[] = {
        {"9c", false, Dragon, 5, 0},
        {"5s 3s 4s 2s", false, Dragon, 20, 0},
        {"2s 3s 4s 7s 7h 7c", false, NothingLeft, 30, 0},
        {"2s 3s 4s 5s 6s 7s 8s 9s Ts Kh", false, OneLeft, 195, 0x20},
        {"2s 3s 4s 9h", true, EatNumber, 65, 0x4},
        {"2s 3s 4s Jh", true, EatFace, 115, 0x8},
        {"2s 3s 4s Ah", true, EatAce, 165, 0x10},
        {"2s 3s 4s 7s 7h 7c 9d Td Jd Kh Ah", false, OneLeft, 200, 0x20},
        {"2s 3s 4s 5s 6s 2h 3h 4h 5h 6h", false, None, 0, 0},
    };
    for (const auto& [hand, eat, type, total, flags] : cases) {
        SCOPED_TRACE(hand);
        Search record;
        PostCombinations melds;
        EXPECT_EQ(Search::search_knock_combination(cardsOf(hand), eat, record, melds), type != None);
        EXPECT_EQ(record.knock_type, type);
        EXPECT_EQ(record.total_score, total);
        EXPECT_EQ(record.score_flags, flags);
    }
}

TEST(MeldSearch, AppendsTheDiscardsThatLeaveAKnock) {
    PokerCards discards = cardsOf("Ac");
    // 9d Td Qd is not a run, so the call fails and must leave the list alone; the next call then
    // appends behind the Ac.
    EXPECT_FALSE(Search::get_all_combination_discard(cardsOf("2s 3s 4s 7s 7h 7c 9d Td Qd Kh Ah"), discards));
    EXPECT_TRUE(Search::get_all_combination_discard(cardsOf("Ah 2s 3s 4s 7s 7h 7c 9d Td Jd Kh"), discards));
    EXPECT_EQ(discards, cardsOf("Ac Ah Kh"));
}

TEST(MeldSearch, SortsAHandMeldsFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"Kh 4s 9d 3s 9c 2s", "2s 3s 4s 9c 9d Kh"},
        {"4c 4h 4s 3s 2s", "2s 3s 4s 4h 4c"},
        // Three melds in a large hand give way to the knock's melds, here none.
        {"7s 7h 7c 2s 3s 4s 9d Td Jd Kh Ah 5c", "2s 3s 4s 5c 7s 7h 7c 9d Td Jd Kh Ah"},
    };
    for (const auto& [given, sorted] : cases) {
        PokerCards hand = cardsOf(given);
        Search::get_sorted_combination_hand_pokers(hand);
        EXPECT_EQ(hand, cardsOf(sorted)) << given;
    }
}

TEST(MeldSearch, AgreesWithThePlainSearch) {
    // The fixed seed repeats the same hands on every execution, so a reported round can be run
    // again.
    std::mt19937 random(7);
    int knocks = 0;
    for (int round = 0; round < 600; ++round) {
        // Sizes go from 3 to 14. Some of the hands of up to 11 cards get a doubled card, which a
        // single pack would not yield.
        PokerCards hand = denseHand(random, 3 + round % 12);
        if (round % 7 == 0 && hand.size() <= 11)
            hand[0] = hand[1];
        SCOPED_TRACE(round);

        PlainSearch plain;
        plain.arrange(hand, 0);
        PokerCards melded;
        for (const PostCombination& meld : plain.best)
            melded.insert(melded.end(), meld.pokers.begin(), meld.pokers.end());
        ASSERT_EQ(Search::search_max_score_combination(hand).pokers, melded);
        // PlainSearch::knock() does not know dragons, so these hands are compared by their best
        // melds alone.
        if (Search::is_dragon(hand))
            continue;

        Search record;
        PostCombinations melds;
        const bool knocked = Search::search_knock_combination(hand, false, record, melds);
        // Hands of 10 or 11 cards are those that fall under the three-meld rule. plain.current is
        // empty again after arrange(), so knock() starts afresh.
        ASSERT_EQ(knocked, plain.knock(hand, hand.size() == 10 || hand.size() == 11));
        ASSERT_EQ(melds, plain.current);
        knocks += knocked;
    }
    // Guards against a test that passes because hardly any hand could knock.
    EXPECT_GT(knocks, 100);
}

TEST(MeldSearch, SortsHandsFarTooLargeForAPlainSearch) {
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        PokerCards hand = denseHand(random, 22);
        // Adds a doubled card and one whose color and point lie outside the pack. Sorting must
        // neither lose nor alter them.
        hand.insert(hand.end(), {hand[0], PokerCard{7, 31}});
        PokerCards sorted = hand;
        Search::get_sorted_combination_hand_pokers(sorted);
        EXPECT_TRUE(std::ranges::is_permutation(sorted, hand));
    }
}

} // namespace
