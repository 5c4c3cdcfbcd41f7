/*
 * Plays rounds from the deal to the report and on into the next, with two to four players and in
 * both modes. The player makes the moves and tallies them by kind, so a test can first arrange
 * cards that invite certain moves and afterwards check that they were made. The number of
 * comparisons with the server is checked too, as a round that was hardly compared would prove
 * little.
 */
#include "game/TableFixture.h"
#include "game/widgets/Card.h"

namespace {

using WholeRounds = TableFixture;

TEST_F(WholeRounds, ClassicRoundsFollowOneAnother) {
    player.sitDown(GAME_MODE::Classic);
    for (int round = 1; round <= 3; ++round) {
        player.playRound();
        ASSERT_EQ(player.standing().roundsPlayed, round);
        player.playAgain();
    }
    EXPECT_GT(player.comparisons(), 60);
}

TEST_F(WholeRounds, ClassicHandIsDugEatenPostedExtendedAndKnocked) {
    // The 7h in the pool completes 5h 6h for eating, the three nines can be posted, and the 8h in
    // the pile extends the hearts.
    player.arrange({.firstSeat = 0,
                    .hands = {{0, cardsOf("5h 6h 9c 9d 9s 2c Kd")}, {1, cardsOf("3s 4d 6c 8s Tc Qh As")}},
                    .pool = cardsOf("7h"),
                    .pile = cardsOf("Jd 8h")},
                   2);
    player.sitDown(GAME_MODE::Classic);
    player.waitForMyTurn();
    player.dragToEnd(cardsOf("2c")[0]);
    EXPECT_EQ(view().handCards().back()->getPoker(), cardsOf("2c")[0]);

    player.playRound();
    for (const Kind kind : {Kind::Dig, Kind::Eat, Kind::Post, Kind::Discard, Kind::Knock})
        EXPECT_GT(player.count(kind), 0) << static_cast<int>(kind);
    EXPECT_GT(player.extensions(), 0);
}

struct NewWaysRounds : TableFixture, testing::WithParamInterface<int> {};

TEST_P(NewWaysRounds, FollowOneAnother) {
    const int players = GetParam();
    // Two players hold ten cards and four hold seven. Before the 8h the pile has one card for each
    // opponent: one with two players, three with four.
    player.arrange({.firstSeat = 0,
                    .hands = {{0, cardsOf(players == 2 ? "5h 6h 9c 9d 9s 2c 3c 4c Kd Qs" : "5h 6h 9c 9d 9s Kd Qs")}},
                    .pool = cardsOf("7h"),
                    .pile = cardsOf(players == 2 ? "As 8h" : "As Ah Ad 8h")},
                   players);
    player.sitDown(GAME_MODE::NewWays);
    for (int round = 1; round <= 3; ++round) {
        player.playRound();
        ASSERT_EQ(player.standing().roundsPlayed, round);
        ASSERT_EQ(view().getCurrentPlayerNum(), players);
        player.playAgain();
    }
    for (const Kind kind : {Kind::Dig, Kind::Pick, Kind::Discard, Kind::TryKnock})
        EXPECT_GT(player.count(kind), 0) << static_cast<int>(kind);
    EXPECT_GT(player.comparisons(), 30);
}

INSTANTIATE_TEST_SUITE_P(Players, NewWaysRounds, testing::Values(2, 4));

using EmptyPile = TableOfEachMode;

TEST_P(EmptyPile, EndsTheRoundAndTheNextStartsClean) {
    // Three cards are soon dug, so the round ends for want of a pile and the outcome names no
    // knocker.
    player.arrange({.firstSeat = 0, .pileSize = 3});
    player.sitDown(GetParam());
    player.playRound();
    EXPECT_FALSE(game.onServer([](server::World& world) { return world.tables.all()[0].lastOutcome().knocker; }));

    player.playAgain();
    player.move();
}

INSTANTIATE_TEST_SUITE_P(, EmptyPile, kEachMode, modeName);

} // namespace
