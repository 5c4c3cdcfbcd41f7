/*
 * Checks the strip that tells players about their activities: the order and timing of queued tips,
 * the choice between progress bar and button, the wrapping of long titles, and what happens when
 * the scene changes beneath a tip. The tests step the game by exact times, so they depend on how
 * long one tip lasts.
 */
#include "activity/center/ActivityTipsHelper.h"
#include "engine/render/Display.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// How long one tip holds the strip before the next takes over.
constexpr float kTipSeconds = 3.9f;

struct ActivityTips : Test {
    ActivityTips() { game.showFelt(); }

    static ActivityTipsHelper& tips() { return ActivityTipsHelper::getInstance(); }
    Node* strip() const { return game.find("activityTip"); }

    Harness game;
};

TEST_F(ActivityTips, ComeDownOneAfterTheOtherInTheirOrder) {
    tips().makeTips("First", 1, 9);
    tips().makeTips("Second", 3, 9);
    tips().makeTips("Third", 9, 9);
    game.run(0.25f);
    ASSERT_TRUE(strip());
    EXPECT_NEAR(strip()->worldBox().maxY(), visibleSize().height, 0.01) << "it came down by its own height";
    EXPECT_NEAR(strip()->worldBox().center().x, visibleSize().width / 2, 0.01);

    // A turn starts 0.25 seconds into its tip and adds 3.6 and 0.3, which is 3.9 in all. The title
    // is thus checked at 3.85 and, once gone, at 4.15, which is 0.25 into the next tip.
    for (const char* title : {"First", "Second", "Third"}) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(game.showsText(title));
        game.run(kTipSeconds - 0.3f);
        EXPECT_TRUE(game.showsText(title));
        game.run(0.3f);
        EXPECT_FALSE(game.showsText(title));
    }
    EXPECT_FALSE(strip());
    EXPECT_FALSE(tips().isBusy());
    EXPECT_THAT(tips().tips(), IsEmpty());

    tips().makeTips("Later", 2, 9);
    game.step();
    EXPECT_TRUE(game.showsText("Later")) << "an idle helper shows a new tip at once";
}

TEST_F(ActivityTips, ShowTheBarShortOfTheTargetAndTheButtonFromIt) {
    struct Case {
        std::int32_t count, target;
        bool hasBar;
        float fill;
    };
    // A full bar is 124 wide, so 3 of 9 fills about 41.33 and 9 of 10 fills 111.6. A reached
    // target, a negative count and a target of zero all give the button.
    const Case cases[] = {{0, 10, true, 0},   {3, 9, true, 124.f / 3}, {9, 10, true, 124 * 0.9f}, {10, 10, false, 0},
                          {11, 10, false, 0}, {-1, 10, false, 0},      {0, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", c.count, c.target));
        tips().makeTips("Games", c.count, c.target);
        game.step();
        const std::string counted = fmt::format("{}/{}", c.count, c.target);
        EXPECT_EQ(game.showsText(counted), c.hasBar);
        EXPECT_EQ(game.find("activityTip/progress") != nullptr, c.hasBar);
        EXPECT_EQ(game.find("activityTip/goto_activity") != nullptr, !c.hasBar);
        EXPECT_EQ(game.showsText("View"), !c.hasBar);
        if (c.hasBar) {
            EXPECT_NEAR(game.get("activityTip/fill").width(), c.fill, 0.01);
        }
        // Lets the tip run out, or the next case would wait in the queue behind it.
        game.run(kTipSeconds);
    }
}

TEST_F(ActivityTips, ALongTitleWrapsBeforeTheBar) {
    tips().makeTips("Play forty games at the tables of one thousand chips or more before the end of the month", 3, 40);
    game.run(0.25f);
    const Rect title = game.get("activityTip/title").worldBox();
    EXPECT_GT(title.height, 60) << "two lines at least";
    EXPECT_NEAR(strip()->height(), title.height + 49, 0.01);
    EXPECT_LT(title.maxX(), game.get("activityTip/progress").worldBox().x);
    EXPECT_GT(title.y, strip()->worldBox().y);
}

TEST_F(ActivityTips, GoOnWhenThePlayerLeavesTheSceneUnderOne) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"replaced", [] { director().replaceScene(create<Scene>()); }},
        {"left like a table", [] { director().popScene(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // A scene of its own for each way, so that popping it returns to the one below.
        director().pushScene(create<Scene>());
        game.step();
        tips().makeTips("First", 1, 9);
        tips().makeTips("Second", 3, 9);
        game.run(1);
        // The reference keeps the node alive after its scene has gone, so its parent can still be
        // asked for.
        const RefPtr<Node> first = strip();
        leave();
        // One second has passed already, so this completes the first tip's 3.9, and the second
        // must appear in the scene now running.
        game.run(kTipSeconds - 1);
        EXPECT_FALSE(first->parent());
        ASSERT_TRUE(strip());
        EXPECT_EQ(strip()->parent(), runningScene());
        EXPECT_TRUE(game.showsText("Second"));
        EXPECT_FALSE(game.showsText("First"));

        game.run(kTipSeconds);
        EXPECT_FALSE(strip());
        EXPECT_FALSE(tips().isBusy());
    }
}

} // namespace
