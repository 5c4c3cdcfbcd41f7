/*
 * Seats four players at a table of either mode, lets the progress strip come down and checks that
 * no head or score reaches up behind it. The fixture's constructor does the staging, so the test
 * body just measures.
 */
#include "activity/center/ActivityTipsHelper.h"
#include "data/CurrentPlayerInfo.h"
#include "game/classic/TamoGameView.h"
#include "game/newways/NewWaysGameView.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// After a counted game a strip with the game's progress comes down over the top of the table, just when the round's
/// scores show.
struct UnderTheProgressStrip : testing::TestWithParam<GAME_MODE>, Harness {
    UnderTheProgressStrip() {
        showFelt();
        // The cast gives both branches of the conditional one type, GameView*.
        view = GetParam() == GAME_MODE::Classic ? static_cast<GameView*>(add(create<TamoGameView>()))
                                                : add(create<NewWaysGameView>());
        view->playEnterAnimation();
        // Seat 0 gets the current player's id and the others the next three.
        for (const int seat : {0, 1, 2, 3})
            view->makePlayer({currentPlayer().get_user_id() + seat, seat, 5000, "Player"});
        run(1);
        ActivityTipsHelper::getInstance().makeTips("Daily games", 1, 5);
        run(0.5f);
    }

    GameView* view;
};

INSTANTIATE_TEST_SUITE_P(, UnderTheProgressStrip, testing::Values(GAME_MODE::Classic, GAME_MODE::NewWays),
                         [](const auto& info) { return info.param == GAME_MODE::Classic ? "Classic" : "NewWays"; });

TEST_P(UnderTheProgressStrip, EveryHeadAndScoreStaysInSight) {
    const Rect strip = get("activityTip").worldBox();
    for (int position = 0; position < kTablePositions; ++position) {
        SCOPED_TRACE(position);
        Node& seat = *view->getSeats().at(position)->getView();
        // The y axis grows upwards, so strip.y is the strip's lower edge. An overlap of up to 2 is
        // let through: with the strip at 560, a head may reach 562.
        for (const char* part : {"HeadImg", "ScoreText"})
            EXPECT_LE(seat.require(part)->worldBox().maxY(), strip.y + 2) << part;
    }
}

} // namespace
