#include "engine/render/Display.h"
#include "engine/widgets/Layout.h"
#include "support/Harness.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ColorRibbon.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Rewards : testing::Test {
    Rewards() {
        game.showEmptyScene();
        game.add(create<Layout>(visibleSize()))->setOnClick([this] { ++touchesBehind; });
    }

    Harness game;
    int touchesBehind = 0;
    int callbacks = 0;
};

TEST_F(Rewards, CoinsRainOnceAtATimeAndBlockTheScreenMeanwhile) {
    CoinsFalling* rain = game.add(CoinsFalling::create());
    rain->setAnimationEndCallback([this] { ++callbacks; });
    rain->show(5'000'000'000, 2);
    rain->show("Too early", 9);
    game.run(1.9f);
    EXPECT_THAT(game.texts(), ElementsAre("You received 5000000000 chips!"));
    game.tapAt({10, 10});
    game.run(0.2f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_FALSE(rain->parent());

    game.add(CoinsFalling::create())->show("Again", 1);
    game.tapAt({10, 10});
    EXPECT_TRUE(game.showsText("Again"));
    game.run(1.1f);
    game.tapAt({10, 10});
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBehind, 1);
}

TEST_F(Rewards, ARainThatWasCutShortDoesNotEndTheNext) {
    game.add(CoinsFalling::create())->show(1, 1);
    game.run(0.5f);
    director().pushScene(create<Scene>());
    game.step();
    game.add(CoinsFalling::create())->show("Second", 2);
    game.run(1.7f);
    EXPECT_TRUE(game.showsText("Second"));
    EXPECT_FLOAT_EQ(game.get("tip").parent()->scaleXY().y, 1);
}

TEST_F(Rewards, RibbonsBurstOnceAndLeaveByThemselves) {
    ColorRibbon& ribbons = ColorRibbon::getInstance();
    ribbons.show();
    game.run(0.5f);
    ribbons.show();
    EXPECT_EQ(ribbons.children().size(), 70u);
    game.run(2);
    EXPECT_EQ(ribbons.children().size(), 30u);
    game.run(5.5f);
    EXPECT_FALSE(ribbons.parent());

    ribbons.show();
    EXPECT_TRUE(ribbons.isShown());
    ribbons.hide();
    EXPECT_FALSE(ribbons.parent());
}

} // namespace
