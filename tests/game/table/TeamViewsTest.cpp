/*
 * Runs two table views through timed steps: the suit chooser, which has to raise one answer per
 * opening, and the score board, which counts its numbers step by step. Both tests stop just before
 * and just after a deadline, so their run lengths depend on the views' own time constants.
 */
#include "app/AppEvents.h"
#include "cards/PokerCard.h"
#include "engine/layout/LayoutFile.h"
#include "game/table/ColorSelectorView.h"
#include "game/table/GameScoreView.h"
#include "game/table/TableTimes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(ColorSelector, AnswersOnceWithTheSuitOrTheTimeOut) {
    Harness game;
    game.showFelt();
    std::vector<int> answers;
    // A chooser opened that long after its time began; a moment either side of its time-out.
    constexpr float kElapsed = 3.5f;
    constexpr float kMoment = 0.05f;
    const Subscription heard = events().listen(kColorChosen, [&](int color) { answers.push_back(color); });

    create<ColorSelectorView>()->show(0.f);
    game.run(ColorSelectorView::kOpenSeconds / 2);
    game.tap("choice1");
    game.run(ColorSelectorView::kOpenSeconds);
    game.tap("choice2");
    EXPECT_FALSE(game.find("colorSelector"));
    // Runs past the whole countdown, so a time-out that still fired after the choice would add a
    // second answer.
    game.run(ColorSelectorView::kCountdownSeconds + ColorSelectorView::kOpenSeconds);
    EXPECT_THAT(answers, ElementsAre(kHeart));

    create<ColorSelectorView>()->show(kElapsed);
    // With 3.5 already gone from the countdown, this stops 0.05 before its end, and the next run
    // of 0.1 ends 0.05 after it.
    game.run(ColorSelectorView::kCountdownSeconds - kElapsed - kMoment);
    EXPECT_EQ(answers.size(), 1u);
    game.run(2 * kMoment);
    game.tap("choice2");
    game.run(tableTimes::kColorWheelShrink + tableTimes::kColorChooserFade + 0.1f);
    EXPECT_THAT(answers, ElementsAre(kHeart, ColorSelectorView::kTimedOut));
    EXPECT_FALSE(game.find("colorSelector"));
}

TEST(ScoreBoard, CountsUpAndDownAndStopsInTheBackground) {
    Harness game;
    game.showFelt();
    GameScoreView board(game.add(loadLayout("views/GameScoreView.csb")));
    board.setGotScore(10, 5);
    board.setRoundScore(4, 0);
    board.addThemRoundScore();
    board.addGotScore(3, -2);
    EXPECT_THAT(game.texts(), ElementsAre("Us", "10", "4", "Them", "5", "1"));
    // The returned time covers our total's rise of 3 points, not the 4 steps that our round score
    // takes to fall to 0.
    EXPECT_FLOAT_EQ(board.resetRound(), 3 * tableTimes::kScoreStep);
    // The longest count is our round score's, a step for each of its points.
    constexpr int kLongestCount = 4;
    // Us goes from 10 to 13, the -2 leaves Them at 5, and the round scores of 4 and 1 fall to 0.
    const std::vector<std::string> counted{"Us", "13", "0", "Them", "5", "0"};
    game.run(kLongestCount * tableTimes::kScoreStep - Stage::kFrame);
    EXPECT_NE(game.texts(), counted) << "counted at once";
    game.run(2 * Stage::kFrame);
    EXPECT_EQ(game.texts(), counted);

    board.addGotScore(0, 50);
    // Them has 50 points to climb from 5, so 7 catches the count on its way; from the event on it
    // has to stand still.
    game.waitForText("7");
    events().raise(kEnterBackground);
    constexpr float kWhileAway = 1;
    game.run(kWhileAway);
    EXPECT_EQ(game.get<Label>("Score_them_got").text(), "7");
}
