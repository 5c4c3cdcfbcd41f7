/*
 * Checks how long the passing tips and the loading display stay, and what happens when a new one
 * meets an old one. The tests step through time and read the texts left on the scene, with checks
 * placed on either side of an expected end. LoadingHelper is a single shared object, so its tests
 * are mostly about state left by an earlier call: a pending time-out, a fade or a scene that has
 * gone.
 */
#include "app/Tr.h"
#include "engine/render/Display.h"
#include "support/Harness.h"
#include "ui/tips/LoadingHelper.h"
#include "ui/tips/TipBubble.h"
#include "ui/tips/TipsHelper.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Tips : testing::Test {
    Harness game;
    // Must stay after the harness, because members are initialised in the order of their
    // declaration and this one uses it.
    Scene* scene = game.showEmptyScene();
};

TEST_F(Tips, AToastComesDownByItsOwnHeightAndEveryTipGoesByItself) {
    TipsHelper::makeTips("two\nlines");
    TipsHelper::makeSuccessFloatTips("saved");
    TipsHelper::makeFloatTips("bare", scene, {100, 100});
    TipsHelper::makeClipTips("news");
    game.run(1);
    // The upper edge rests exactly at the top of the screen. A toast of two lines would miss it if
    // the slide had a fixed length.
    EXPECT_NEAR(game.get("toast").worldBox().maxY(), visibleSize().height, 0.01);
    game.run(12);
    EXPECT_THAT(game.texts(), ElementsAre("news"));
    game.run(1);
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Tips, AFloatTipTooSoonAfterTheLastShownOneIsDropped) {
    TipsHelper::makeFloatTips("first");
    game.run(1);
    TipsHelper::makeFloatTips("second");
    game.run(0.3f);
    // Comes 0.3 seconds after the dropped tip but 1.3 after the one that was shown. It appears
    // because a dropped tip doesn't start the waiting time again.
    TipsHelper::makeFloatTips("third");
    EXPECT_THAT(game.texts(), ElementsAre("third"));
}

TEST_F(Tips, APointerTipReplacesTheLastAndOutlivesItsEnd) {
    TipsHelper::makePopTips("first", {300, 300}, scene, 200, TipsHelper::PopDirection::Above);
    game.run(1.3f);
    TipsHelper::makePopTips("second", {300, 300}, scene, 200, TipsHelper::PopDirection::Right);
    EXPECT_THAT(game.texts(), ElementsAre("second"));
    // The first tip would be 2.3 seconds old by now. Its end must not take away the second, which
    // goes between 1 and 1.5 seconds after its own start.
    game.run(1);
    EXPECT_THAT(game.texts(), ElementsAre("second"));
    game.run(0.5f);
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(Tips, ABubbleTellsWhenItHasGone) {
    int exits = 0;
    game.add(create<TipBubble>("hello", localFont(), 22))->setExitCallback([&](TipBubble*) { ++exits; });
    game.run(1.9f);
    EXPECT_EQ(exits, 0);
    game.run(0.2f);
    EXPECT_EQ(exits, 1);
    EXPECT_THAT(scene->children(), IsEmpty());
}

struct Loading : Tips {
    // Steps the game once and compares the angle, so a circle that is present but has stopped
    // gives false, as does one whose parent is partly faded.
    bool isSpinning() {
        const Node* circle = game.find("loading/circle");
        if (!circle)
            return false;
        const float before = circle->rotation();
        game.step();
        return circle->rotation() != before && circle->parent()->opacity() == 255;
    }

    LoadingHelper& loading = LoadingHelper::getInstance();
};

TEST_F(Loading, OnlyTheMaskBlocksTouches) {
    int touches = 0;
    game.add(create<Layer>())->setTouchListener({.ended = [&](const Touch&) { ++touches; }});
    for (const bool withMask : {true, false}) {
        loading.ShowSmallLoading(withMask);
        game.tapAt({400, 300});
        EXPECT_EQ(touches, withMask ? 0 : 1);
    }
}

TEST_F(Loading, ASecondNormalShowIsIgnoredAndAnyOtherRestartsTheTimeOut) {
    std::vector<int> timedOut;
    loading.ShowNormalLoading(false, nullptr, {}, [&] { timedOut.push_back(1); });
    game.run(20);
    loading.ShowNormalLoading(false, nullptr, {}, [&] { timedOut.push_back(2); });
    // At 30.5 seconds the first show has timed out, though the second came at 20. Had that one
    // restarted the clock, the display would have stayed until about 50.
    game.run(10.5f);
    EXPECT_THAT(timedOut, ElementsAre(1));
    EXPECT_FALSE(game.find("loading"));

    loading.ShowNormalLoading(false);
    game.run(29);
    // Unlike a repeated normal show, this restarts the time-out: at 58 seconds in all the circle
    // still turns, and it is gone soon after 59.
    loading.ShowSmallLoading(false);
    game.run(29);
    EXPECT_TRUE(isSpinning());
    game.run(1.5f);
    EXPECT_FALSE(game.find("loading"));
}

TEST_F(Loading, AShowSurvivesAnEarlierHidingAndAChangeOfScene) {
    loading.ShowNormalLoading(true);
    game.run(0.5f);
    loading.HideLoading();
    game.step();
    // Shown again one step after hiding, while the hiding may still be under way; its end must not
    // remove the new display.
    loading.ShowNormalLoading(true);
    game.run(0.5f);
    EXPECT_TRUE(isSpinning());

    game.showEmptyScene();
    game.step();
    // The display went with the old scene without being hidden. It must not count as still shown,
    // or this call would be ignored.
    loading.ShowNormalLoading(true);
    game.run(0.5f);
    EXPECT_TRUE(isSpinning());
}

TEST_F(Loading, OnAParentItStillCoversTheScreenAndCanBeGivenUp) {
    Node* host = game.add(create<Node>(), {.at = {200, 100}});
    loading.ShowNormalLoading(true, host, {30, 40});
    EXPECT_EQ(loading.worldBox(), Rect({}, visibleSize()));
    // The host's place plus the offset: 200 + 30 and 100 + 40. The mask is placed independently of
    // the host and still fills the screen.
    EXPECT_EQ(game.get("circle").worldPosition(), Vec2(230, 140));
    EXPECT_FALSE(game.find("close"));

    bool gaveUp = false;
    loading.closeCallback = [&] { gaveUp = true; };
    loading.setCloseButtonVisible(true);
    game.tap("close");
    game.run(0.3f);
    EXPECT_TRUE(gaveUp);
    EXPECT_FALSE(game.find("loading"));
}

} // namespace
