#include "activity/center/ActivityTipsHelper.h"
#include "data/CurrentUser.h"
#include "game/classic/TamoGameView.h"
#include "game/newways/NewWaysGameView.h"
#include "support/Boxes.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Table {
    GAME_MODE mode;
    Size pixels;
};

/// Four players at a table of either mode, on a narrow and a wide window.
struct SeatPlaces : testing::TestWithParam<Table>, Harness {
    SeatPlaces() : Harness(GetParam().pixels) {
        showFelt();
        view = GetParam().mode == GAME_MODE::Classic ? static_cast<GameView*>(add(create<TamoGameView>()))
                                                     : add(create<NewWaysGameView>());
        view->playEnterAnimation();
        for (const int seat : {0, 1, 2, 3})
            view->makePlayer({currentUserId() + seat, seat, 5000, "Player"});
        run(1);
    }
    Node& seat(int position) const { return *view->getSeats().at(position)->getView(); }

    GameView* view;
};

INSTANTIATE_TEST_SUITE_P(, SeatPlaces,
                         testing::Values(Table{GAME_MODE::Classic, {853, 640}}, Table{GAME_MODE::Classic, {1136, 640}},
                                         Table{GAME_MODE::NewWays, {853, 640}}, Table{GAME_MODE::NewWays, {1136, 640}}),
                         [](const auto& info) {
                             return fmt::format("{}{}Wide",
                                                info.param.mode == GAME_MODE::Classic ? "Classic" : "NewWays",
                                                info.param.pixels.width);
                         });

/// After a counted game a strip with the game's progress comes down over the top of the table, just when the round's
/// scores show.
TEST_P(SeatPlaces, EveryScoreStaysInSightUnderTheProgressStrip) {
    ActivityTipsHelper::getInstance().makeTips("Daily games", 1, 5);
    run(0.5f);
    const Rect strip = get("activityTip").worldBox();
    for (int position = 0; position < kTablePositions; ++position)
        EXPECT_FALSE(overlap(seat(position).require("ScoreText")->worldBox(), strip)) << position;
}

TEST_P(SeatPlaces, ChatBubblesLieClearOfTheSeats) {
    for (int position = 0; position < kTablePositions; ++position)
        view->getSeats().at(position)->chat("Good evening");
    run(0.5f);
    for (int position = 0; position < kTablePositions; ++position) {
        const Rect bubble = seat(position).require("chat_panel")->worldBox();
        for (int other = 0; other < kTablePositions; ++other) {
            SCOPED_TRACE(fmt::format("the bubble of {} and seat {}", position, other));
            EXPECT_FALSE(overlap(bubble, seat(other).require("ScoreText")->worldBox()));
            if (other != position) {
                for (const char* part : {"HeadBtn", "NameText", "Text_chips"})
                    EXPECT_FALSE(overlap(bubble, seat(other).require(part)->worldBox())) << part;
            }
        }
    }
}

} // namespace
