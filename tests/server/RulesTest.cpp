/*
 * Plays rounds of both game modes straight on the rules, with no server between. In one test
 * bestMove plays random deals to their end, to show that cards and chips are neither lost nor
 * made. The others fix hands, pool and pile in card notation, so that a single move, refusal or
 * score can be checked. The fixture holds one round at a time, and its accounts can be read once
 * that round has an outcome.
 */
#include "server/rules/CardLists.h"
#include "server/rules/Round.h"
#include "support/WireNotation.h"

#include <set>

namespace server {
namespace {

using enum Move::Kind;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

Move withCard(Move::Kind kind, const std::string& card) {
    return {kind, cardsOf(card).at(0)};
}

Move withMeld(Move::Kind kind, const std::string& cards) {
    return {.kind = kind, .meld = {.pokers = cardsOf(cards)}};
}

// In these tests an offer marks with 4 the cards that would come from the pool, and a played meld
// marks with 2 those that came from the hand.
std::vector<int> marksOf(const PostCombination& meld) {
    std::vector<int> marks;
    for (const PokerCard& card : meld.pokers)
        marks.push_back(card.flags);
    return marks;
}

// Gathers pile, pool, hands and melds. A multiset keeps duplicates, so a card that a move copies
// shows up as well as one that it loses; cards that aren't valid count as 0.
std::multiset<int> allCards(const Round& round) {
    PokerCards cards = joined(round.pile(), round.pool());
    for (const auto& [seat, hand] : round.hands())
        cards = joined(joined(cards, hand.cards), meldedCards(hand.melds));
    std::multiset<int> stored;
    for (const PokerCard& card : cards)
        stored.insert(card.isValid() ? card.to_db_card() : 0);
    return stored;
}

class Rules : public testing::Test {
protected:
    void start(GAME_MODE mode, Deal deal, const std::vector<int>& seats = {0, 1, 2}) {
        deal.firstSeat = deal.firstSeat.value_or(0);
        round = Round::start(mode, seats, deal, random);
    }

    bool play(const Move& move) { return round->play(round->turn(), move).has_value(); }

    void playAll(std::initializer_list<Move> moves) {
        // A failed ASSERT_TRUE leaves this helper but not the test that called it. The move number
        // in the message counts from 0.
        for (const Move& move : moves)
            ASSERT_TRUE(play(move)) << "move " << &move - moves.begin();
    }

    const GameSilentAccountInfo& accountOf(int seat) {
        return *std::ranges::find(round->outcome().value().accounts, seat, &GameAccountInfo::seat);
    }

    Random random{1};
    std::unique_ptr<Round> round;
};

TEST_F(Rules, BotRoundsEndWithEveryCardAndChipAccountedFor) {
    const std::vector<std::vector<int>> tables{{1, 3}, {0, 2, 3}, {0, 1, 2, 3}};
    for (const GAME_MODE mode : {GAME_MODE::Classic, GAME_MODE::NewWays}) {
        for (const auto& seats : tables) {
            int knocks = 0;
            for (int seed = 0; seed < 25; ++seed) {
                SCOPED_TRACE(fmt::format("mode {}, {} players, seed {}", int(mode), seats.size(), seed));
                random.seed(seed);
                round = Round::start(mode, seats, {}, random);
                // Seat 3 sits at each of the tables. Two players get ten cards in NewWays, and the
                // other combinations get seven.
                EXPECT_EQ(round->hand(3).cards.size(), mode == GAME_MODE::NewWays && seats.size() == 2 ? 10u : 7u);
                const std::multiset<int> pack = allCards(*round);
                ASSERT_EQ(pack.size(), 52u);
                ASSERT_EQ(std::set(pack.begin(), pack.end()).size(), 52u);
                for (int step = 0; !round->outcome(); ++step) {
                    // A bound, so that bots which don't finish fail the test instead of hanging
                    // it.
                    ASSERT_LT(step, 400);
                    ASSERT_TRUE(play(round->bestMove()));
                    ASSERT_EQ(allCards(*round), pack);
                }
                Outcome outcome = *round->outcome();
                // Seats 1 and 2 hold just 150 and 0 chips, so a loss may exceed what they have;
                // what is won must still equal what is paid.
                outcome.settle(100, {{0, 1000}, {1, 150}, {2, 0}, {3, 1000}});
                std::int64_t sum = 0;
                for (const auto& account : outcome.accounts)
                    sum += account.chips;
                EXPECT_EQ(sum, 0);
                knocks += outcome.knocker.has_value();
            }
            EXPECT_GE(knocks, 10) << "the bots don't play to win";
        }
    }
}

TEST_F(Rules, ClassicRefusesWhatIsOutOfTurnOutOfOrderOrNoMeld) {
    start(GAME_MODE::Classic,
          {.hands = {{0, cardsOf("As 2s 3s 5h 6h 7h Kd")}}, .pool = cardsOf("4d"), .pile = cardsOf("9c")});
    EXPECT_EQ(round->actionFlags(), ActionFlag::kDig);
    EXPECT_FALSE(round->play(1, {Dig}));
    for (const Move& move : {withCard(Discard, "Kd"), withMeld(Post, "5h 6h 7h"), withMeld(Eat, "5h 6h 7h"),
                             withMeld(Eat, "2s 3s 4d"), Move{Pick}})
        EXPECT_FALSE(play(move)) << int(move.kind);

    ASSERT_TRUE(play({Dig}));
    EXPECT_EQ(round->actionFlags(), ActionFlag::kUse | ActionFlag::kDiscard);
    // The refusals cover a second draw, a run that opens with an ace, a doubled card, the missing
    // 8h, an empty meld, a card not held, a knock with a full hand and a move that NewWays knows.
    // The hand stays at 7 + 1 = 8 cards.
    for (const Move& move :
         {Move{Dig}, withMeld(Post, "As 2s 3s"), withMeld(Post, "5h 5h 6h"), withMeld(Post, "6h 7h 8h"),
          withMeld(Post, ""), withCard(Discard, "Qd"), withCard(Knock, "Kd"), Move{TryKnock}})
        EXPECT_FALSE(play(move)) << int(move.kind);
    EXPECT_EQ(round->hand(0).cards.size(), 8u);
}

TEST_F(Rules, EatingTakesTheNewerPoolCardsAndRowsGrowAtTheirEnd) {
    start(GAME_MODE::Classic, {.hands = {{0, cardsOf("5h 3h 9s Js Kd 2c 7c")}}, .pool = cardsOf("Ac 6h Td 4h Qc")});
    const PostCombinations offers = round->offers();
    const auto offer = std::ranges::find(offers, cardsOf("4h 5h 6h"), &PostCombination::pokers);
    ASSERT_NE(offer, offers.end());
    EXPECT_THAT(marksOf(*offer), ElementsAre(4, 0, 4));

    // The 6h lies deepest of the pool cards eaten, so the newer Td and Qc come along to the hand
    // and the older Ac stays. The meld comes back in rank order although it was named in reverse.
    const Move eaten = round->play(0, withMeld(Eat, "6h 5h 4h")).value();
    EXPECT_THAT(marksOf(eaten.meld), ElementsAre(0, 2, 0));
    EXPECT_EQ(eaten.taken, cardsOf("Td Qc"));
    EXPECT_EQ(round->pool(), cardsOf("Ac"));

    ASSERT_EQ(round->offers().size(), 1u);
    const Move added = round->play(0, {.kind = Post, .meld = round->offers()[0]}).value();
    // The 3h is appended although it ranks lowest, and its mark 2 sets it apart from the cards
    // that lay there already.
    EXPECT_EQ(added.meld.pokers, cardsOf("4h 5h 6h 3h"));
    EXPECT_THAT(marksOf(added.meld), ElementsAre(0, 0, 0, 2));
    EXPECT_EQ(round->hand(0).melds.size(), 1u);
    EXPECT_THAT(round->hand(0).cards, UnorderedElementsAreArray(cardsOf("9s Js Kd 2c 7c Td Qc")));
}

TEST_F(Rules, TheLastCardCanOnlyKnock) {
    start(GAME_MODE::Classic, {.hands = {{0, cardsOf("2s 3s 4s 5s 9h 9c 9d")}}, .pile = cardsOf("9s")});
    playAll({{Dig}, withMeld(Post, "2s 3s 4s 5s")});
    // Four 9s would leave no card to knock with; three leave one.
    EXPECT_FALSE(play(withMeld(Post, "9s 9h 9c 9d")));
    playAll({withMeld(Post, "9h 9c 9d")});
    EXPECT_EQ(round->actionFlags(), ActionFlag::kKnock);
    EXPECT_FALSE(play(withMeld(Post, "9h 9c 9d 9s")));
    EXPECT_FALSE(play(withCard(Discard, "9s")));
    playAll({withCard(Knock, "9s")});
    EXPECT_THAT(accountOf(0).scoreItems, ElementsAre(Pair(8192, 50)));
    // The seven melded cards score 5 apiece, which makes 35, and the knock adds 50.
    EXPECT_EQ(accountOf(0).roundScore, 35 + 50);
    EXPECT_FALSE(play({Dig}));
}

TEST_F(Rules, AKnockOnAnEatenCardCostsItsDiscarderAndLosersPayByRank) {
    start(GAME_MODE::Classic, {.firstSeat = 2,
                               .hands = {{0, cardsOf("Jh Qh 2s 3s 4s 5s Ad")},
                                         {1, cardsOf("2h 4h 6h 8h 2c 4c Ac")},
                                         {2, cardsOf("3d 5d 7d 9d 3c 5c 7c")}},
                               .pool = cardsOf("8c"),
                               .pile = cardsOf("Kh")});
    playAll({{Dig},
             withCard(Discard, "Kh"),
             withMeld(Eat, "Jh Qh Kh"),
             withMeld(Post, "2s 3s 4s 5s"),
             withCard(Knock, "Ad")});
    EXPECT_THAT(accountOf(0).scoreItems, ElementsAre(Pair(64, 150)));
    EXPECT_THAT(accountOf(2).scoreItems, ElementsAre(Pair(4, -100)));

    Outcome outcome = *round->outcome();
    outcome.settle(100, {{0, 0}, {1, 500}, {2, 130}});
    std::vector<std::tuple<int, int, int, std::int64_t>> lines;
    for (const auto& account : outcome.accounts)
        lines.emplace_back(account.seat, account.rank, account.roundScore, account.chips);
    // Seat 0 scores 30 for its hearts, 20 for its spades and 150 for the knock, 200 in all. Seat 1
    // loses the 45 in its hand, seat 2 its 35 and the 100 for the discard. Seat 2 pays the 130 it
    // has, so the winner gets 100 + 130 = 230.
    EXPECT_EQ(lines, (decltype(lines){{0, 1, 200, 230}, {1, 2, -45, -100}, {2, 3, -135, -130}}));
}

TEST_F(Rules, NewWaysKeepsThePickedCardAndJudgesTheKnock) {
    start(GAME_MODE::NewWays, {.hands = {{0, cardsOf("2s 3s 4s 9h 9c Kd 7d")}, {1, cardsOf("Ah Kh Qh Ac As 2d 5d")}},
                               .pool = cardsOf("9d")});
    playAll({{Pick}});
    // The card just picked can be neither thrown nor knocked with, throwing the 2s would break the
    // run, and Post is refused in this mode.
    for (const Move& move :
         {withCard(Discard, "9d"), withCard(Knock, "9d"), withCard(Knock, "2s"), withMeld(Post, "2s 3s 4s")})
        EXPECT_FALSE(play(move)) << int(move.kind);
    playAll({{TryKnock}, withCard(Knock, "7d")});

    EXPECT_EQ(accountOf(0).firstScore, 30);
    EXPECT_EQ(accountOf(0).extraScore, 100);
    EXPECT_EQ(accountOf(0).specialCard, cardsOf("Kd")[0]);
    EXPECT_THAT(accountOf(1).firstCards, UnorderedElementsAreArray(cardsOf("Ah Ac As")));
    // Seat 1 could count Ah Kh Qh for 35 or its aces for 45. The higher counts, less the knocker's
    // 30.
    EXPECT_EQ(accountOf(1).roundScore, 45 - 30);

    start(GAME_MODE::NewWays, {.hands = {{0, cardsOf("2s 3s 4s 9h Jc Kd 7d")}}, .pile = cardsOf("Ah")});
    playAll({{Dig}});
    EXPECT_FALSE(play({TryKnock}));
}

} // namespace
} // namespace server
