/*
 * Interrupts play at a table, in both modes, with cut lines, stalled or refused moves, time in the
 * background, a timed-out turn, a departure, a change of table and a client restart. Each test
 * arranges the cards before the player sits down, since the deal depends on them, then disturbs
 * the game and lets the client catch up with the server. Most then play on, because a table that
 * looks right but takes no more moves would be just as broken. The client and the player who acts
 * on it come from the shared fixture, so the steps of a test build on one another.
 */
#include "app/GameApplication.h"
#include "cards/TurnTimes.h"
#include "data/player/PlayerProfile.h"
#include "engine/scene/Progress.h"
#include "game/TableFixture.h"
#include "game/report/FinalReportView.h"

namespace {

/// After each of these the screen must again agree with the server, and the player must be able to go on.
struct Disturbance : TableOfEachMode {
    /// Long enough for a turn's clock to be seen running down.
    static constexpr float kTurnClockSeconds = 1;

    // Counts the entries before the cut, so that the one made when sitting down is not taken for
    // the return. Each look at the count also runs the game for a moment, which gives the client
    // time to reconnect.
    void cutLine() {
        const auto entered = requests(QB_CMD_ENTER_AREA);
        game.onServer([](server::World& world) { world.gameServer.cutLines(); });
        game.waitUntil([&] { return requests(QB_CMD_ENTER_AREA) > entered; }, "the return to the table", 20);
        player.catchUp();
    }

    // Counts from where the tally stands: with 3 discards before, it stops at 5. The end of the
    // round stops it too, since no further discard would come then.
    void playTwoTurns() {
        const int discards = player.count(Kind::Discard);
        player.move();
        player.playUntil([&] { return player.count(Kind::Discard) == discards + 2 || !player.standing().isPlaying; },
                         "two turns");
    }

    // Ends at the report without a knock having to be arranged: the pile holds one card, the dig
    // takes it, and the round cannot outlast it by much.
    void playShortRound() {
        player.arrange({.firstSeat = 0, .pileSize = 1});
        player.sitDown(GetParam());
        player.move({{Kind::Dig}});
        player.playRound();
    }
};

// The order matters, as each cut needs the state that the steps before it lead to. Every cut waits
// until the client has caught up, so one phase does not spill into the next.
TEST_P(Disturbance, CutLineInEachPhaseOfATurn) {
    player.arrange({.firstSeat = 0});
    player.sitDown(GetParam());
    game.waitUntil([&] { return player.standing().isPlaying; }, "the deal");
    game.run(3 * tableTimes::kDealInterval); // a few cards into the deal
    cutLine();                               // while the cards are dealt
    cutLine();                               // before the draw
    player.move({{Kind::Dig}});
    cutLine(); // while the card flies
    // After the dig the advice may be a discard or a move with a meld. One card of either is
    // tapped, so that a choice is pending when the line goes.
    player.tapCard(player.standing().advice.kind == Kind::Discard ? player.standing().advice.card
                                                                  : player.standing().advice.meld.pokers.back());
    cutLine(); // with a card chosen
    player.playUntil([&] { return !player.standing().isMyTurn; }, "the end of my turn");
    cutLine(); // in another's turn
    playTwoTurns();
}

TEST_P(Disturbance, CutLineWhileAMoveIsOnItsWay) {
    startRound(GetParam());
    // Set before the tap and for one request only, so it meets this dig and not the one made after
    // the return.
    game.spoil(QB_CMD_APPLY_DIG_CARD, server::Fault::stall(), 1);
    game.tap(GetParam() == GAME_MODE::Classic ? "dig_btn" : "DRAW_PILE");
    game.run(tableTimes::kSendSeconds);
    cutLine();
    playTwoTurns();
}

TEST_P(Disturbance, CutLineInTheMiddleOfAKnock) {
    // Four hearts in a row and three nines use up all seven cards. The king from the pile fits
    // neither, which leaves it as the card to knock with.
    player.arrange({.firstSeat = 0,
                    .hands = {{0, cardsOf("4h 5h 6h 7h 9c 9d 9s")}},
                    .pool = cardsOf("2c"),
                    .pile = cardsOf("Ks")});
    player.sitDown(GetParam());
    player.move({{Kind::Dig}});
    player.playUntil([&] { return game.find("knock_btn") || game.find("KNOCK_BUTTON"); }, "the knock");
    // In the new ways the cut comes after the button is pressed, in the classic mode while it is
    // merely offered.
    if (GetParam() == GAME_MODE::NewWays)
        game.tap("KNOCK_BUTTON");
    cutLine();
    player.playRound();
    EXPECT_EQ(game.onServer([](server::World& world) { return world.tables.all()[0].lastOutcome().knocker; }), 0);
}

// On purpose: restored as a 20 s turn, a new-ways turn would still show time left after the server, which gives it
// 15 s, has played it.
TEST_P(Disturbance, ARestoredTurnRunsOnTheModesClock) {
    startRound(GetParam());
    game.run(2 * kTurnClockSeconds);
    cutLine();
    ASSERT_TRUE(player.standing().isMyTurn);
    const engine::Vec2 head = view().getSeats()[0]->getHeadButtonWorldPosition();
    // The ring has no name to find it by, so it is told by its place: centred within one unit of
    // the head button of the player's own seat.
    const auto* ring = game.topmost<engine::Progress>(
        [&](engine::Progress& each) { return (each.worldBox().center() - head).length() < 1; });
    ASSERT_TRUE(ring);
    const float before = ring->percent();
    game.run(kTurnClockSeconds);
    const float turnSeconds = GetParam() == GAME_MODE::Classic ? turnTimes::kTurnSeconds : turnTimes::kDiscardSeconds;
    // In one second a 20 s turn loses 5 percent of the ring and a 15 s turn about 6.7. The
    // tolerance of 0.5 keeps the two apart.
    EXPECT_NEAR(before - ring->percent(), 100 * kTurnClockSeconds / turnSeconds, 0.5f);
}

// Three quarters of the limit here and one and a half times it in the next test stand on either
// side of the point where the client starts asking for the user's status.
TEST_P(Disturbance, ShortAbsenceReconnectsAtOnce) {
    player.arrange({.firstSeat = 1});
    player.sitDown(GetParam());
    player.catchUp();
    game.stayInBackground(tableTimes::kShortAbsenceSeconds * 3 / 4);
    game.run(kComingBackSeconds);
    EXPECT_THAT(game.script().calls, testing::Contains(testing::HasSubstr(tr("nativepush.back_push"))));
    EXPECT_EQ(game.callCount("Userinfo.getuserstatus"), 0u);
    player.catchUp();
    player.move();
}

TEST_P(Disturbance, LongAbsenceAsksForTheSeatFirst) {
    startRound(GetParam());
    GameApplication::getInstance().enterBackground();
    // Goes second by second instead of in one stretch, because the robot has to be switched off
    // again and again while the player is away.
    for (long second = 0; second < tableTimes::kShortAbsenceSeconds * 3 / 2; ++second) {
        // Without the robot's speed, the round lasts.
        game.onServer([me = myId()](server::World& world) { world.tables.of(me)->setTrustee(0, false); });
        game.step(1);
    }
    GameApplication::getInstance().enterForeground();
    game.run(kComingBackSeconds);
    EXPECT_EQ(game.callCount("Userinfo.getuserstatus"), 1u);
    player.playRound();
}

TEST_P(Disturbance, LongAbsenceAfterTheRoundEndsAtThePreviousScreen) {
    playShortRound();
    // Taken while the table is still open; once it has closed and the change of scene is over,
    // exactly one scene fewer must be left.
    const auto scenes = engine::director().sceneCount();
    game.stayInBackground(tableTimes::kShortAbsenceSeconds * 3 / 2);
    game.waitUntil([&] { return !player.service(); }, "the table to close");
    game.run(kLongerThanAnyScene);
    EXPECT_EQ(engine::director().sceneCount(), scenes - 1);
}

TEST_P(Disturbance, RobotPlaysAfterATimeOutUntilItIsSentAway) {
    startRound(GetParam());
    // Only watches, since a move by the player would keep the turn from timing out.
    player.watchUntil([&] { return player.standing().isRobotPlaying; }, "the robot");
    player.watchUntil([&] { return !player.standing().isMyTurn; }, "the robot's discard", 5);

    game.tapAt({20, 400});
    player.watchUntil([&] { return !player.standing().isRobotPlaying; }, "the robot to go", 1);
    playTwoTurns();
}

TEST_P(Disturbance, RefusedMoveCanBeMadeAgain) {
    startRound(GetParam());
    const auto snapshotFollows = [&] {
        game.run(tableTimes::kSendSeconds);
        player.catchUp();
    };
    // Raised directly as table events, past whatever the screen offers at that moment.
    engine::events().raise(TableEvent::kDiscard, cardsOf("2s")[0]); // before the draw
    snapshotFollows();
    player.move({{Kind::Dig}});
    engine::events().raise(TableEvent::kDig); // a second one
    snapshotFollows();
    playTwoTurns();
}

TEST_P(Disturbance, PlayerLeavesWhileADialogAboutThemIsOpen) {
    playShortRound();
    // The report is put away first so that the tap reaches the seat beneath it.
    game.topmost<FinalReportView>()->hideTheReport();
    // Kept before the seat empties, as afterwards the seat no longer leads to this user.
    const std::int32_t leaver = service().getUseridBySeatid(1);
    game.tapAt(view().getSeats()[1]->getHeadButtonWorldPosition());
    game.waitFor("GPOPROOM");
    game.onServer([&](server::World& world) { world.tables.of(leaver)->quit(1); });
    game.run(Stage::kAnswer);
    EXPECT_EQ(service().getSeatidByUserid(leaver), -1);

    game.tap("daoju-1");
    EXPECT_EQ(requests(QB_CMD_APPLY_USE_PROPS), 0u);
    engine::events().raise(TableEvent::kReportAgain);
    game.run(Stage::kAnswer);
    ASSERT_FALSE(game.find("GPOPROOM"));
    player.move();
}

TEST_P(Disturbance, ChangeOfTableLeavesNothingOfTheOldOne) {
    player.arrange({.firstSeat = 0, .pileSize = 1});
    player.sitDown(GetParam());
    const int oldTable = player.standing().tableId;
    player.move({{Kind::Dig}});
    player.finishRound();
    game.waitUntil([&] { return service().getState() == userStatesEnum::Idle; }, "the end of the round");

    chooseFromMenu("Btn3"); // before the report has opened
    game.waitUntil([&] { return playerProfile().get_room_id() != oldTable && service().isUpToDate(); }, "a new table");
    EXPECT_THAT(service().getPlayersID(), testing::ElementsAre(myId()));
    // An old report that still opens also ends the wait, so the next check names the failure
    // instead of a time-out.
    player.watchUntil([&] { return player.standing().isPlaying || game.find(FinalReportView::kName); }, "the deal");
    EXPECT_FALSE(game.find(FinalReportView::kName));
    EXPECT_EQ(player.standing().mode, GetParam());
    playTwoTurns();
}

TEST_P(Disturbance, RestartedClientReturnsToItsHand) {
    startRound(GetParam());
    player.move({{Kind::Dig}});
    game.restartClient();
    game.tap(game.waitFor("Button_visitor"));
    game.waitUntil([&] { return player.service() != nullptr; }, "the table");
    player.catchUp();
    playTwoTurns();
}

INSTANTIATE_TEST_SUITE_P(, Disturbance, kEachMode, modeName);

} // namespace
