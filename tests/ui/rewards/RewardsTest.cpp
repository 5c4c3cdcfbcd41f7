/*
 * Checks the reward displays by what they show, when they call back and whether they hold off
 * input meanwhile. A layout as big as the screen lies behind them and counts the clicks that get
 * through, while a second counter records the displays' own callbacks. Most timings are taken just
 * before and just after an expected end, so changing a duration in the displays means changing the
 * runs here.
 */
#include "engine/render/Display.h"
#include "engine/widgets/Layout.h"
#include "support/Harness.h"
#include "ui/rewards/CoinsFalling.h"
#include "ui/rewards/ColorRibbon.h"
#include "ui/rewards/RewardAnimation.h"
#include "ui/rewards/ShowAwardModelDlg.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Rewards : testing::Test {
    Rewards() {
        game.showEmptyScene();
        // Added first, so that what a test adds later lies over it and has the first claim on a
        // tap.
        game.add(create<Layout>(visibleSize()))->setOnClick([this] { ++touchesBehind; });
    }

    Harness game;
    int touchesBehind = 0;
    int callbacks = 0;
};

TEST_F(Rewards, EachKindShowsItsPictureOrFallsBackToChips) {
    using enum RewardAnimation::Kind;
    const struct {
        RewardAnimation::Kind kind;
        std::string picture;
        float scale;
        std::string caption;
    } cases[] = {{Chips, "store_chip_1003.png", 0.9f, "Prize"},
                 {Prop, "store_chip_1003.png", 0.9f, "Prize"},
                 {Gift, "gift_777.png", 0.65f, "Prize"},
                 {RechargeCard, "goods_kind.png", 1, "Prize"},
                 {Card50K, "goods_recharge_card_50K.png", 1, "Prize"},
                 {RewardAnimation::Kind{42}, "store_chip_1003.png", 1, "???"}};
    frames().put("gift_777.png", picture("goods_kind.png"));
    for (const auto& each : cases) {
        game.add(create<RewardAnimation>(
            std::vector<RewardAnimation::REWARD_ITEM_DATA>{{.kind = each.kind, .id = 777, .text = "Prize"}}));
        EXPECT_EQ(game.get<Sprite>("picture").pictureName(), each.picture);
        EXPECT_FLOAT_EQ(game.get("picture").scale(), each.scale) << each.picture;
        EXPECT_EQ(game.get<Label>("caption").text(), each.caption);
    }
}

TEST_F(Rewards, ALongCaptionKeepsItsSizeOnTwoLinesWithinItsFrameAndBand) {
    auto* rewards = game.add(create<RewardAnimation>(std::vector<RewardAnimation::REWARD_ITEM_DATA>{
        {.kind = RewardAnimation::Kind::Chips, .text = "50K"},
        {.kind = RewardAnimation::Kind::Chips, .text = "A shopping voucher"}}));
    game.run(1);
    std::vector<const Node*> items;
    for (const auto& child : rewards->children())
        if (child->name() == "item")
            items.push_back(child.get());
    ASSERT_EQ(items.size(), 2u);
    const auto& shortOne = dynamic_cast<const Label&>(*items[0]->child("caption"));
    const auto& longOne = dynamic_cast<const Label&>(*items[1]->child("caption"));
    // Two lines at the same size are about twice as high as one, while a caption shrunk onto a
    // single line would be lower than the short one. A factor of 1.5 separates the two cases.
    EXPECT_GT(longOne.height(), 1.5f * shortOne.height()) << "the long caption is set small on one line";
    for (const Node* item : items) {
        const Rect frame = item->worldBox();
        const Rect caption = item->child("caption")->worldBox();
        const Rect band = item->child("band")->worldBox();
        // Two opposite corners are enough to prove that an upright box lies wholly inside another.
        EXPECT_TRUE(frame.contains({caption.x, caption.y}) && frame.contains({caption.maxX(), caption.maxY()}));
        EXPECT_TRUE(band.contains({caption.x, caption.maxY()}) && band.contains({caption.maxX(), caption.y}));
    }
}

TEST_F(Rewards, TheRowIsCentredAndBlocksTheScreenUntilConfirmed) {
    auto* rewards = game.add(create<RewardAnimation>(std::vector<RewardAnimation::REWARD_ITEM_DATA>(3)));
    rewards->setCloseCallback([this] { ++callbacks; });
    // The middle of the screen is 568 and the items stand 130 apart, so three of them are at 438,
    // 568 and 698. The right-hand leaf shares its x with the last item.
    EXPECT_EQ(rewards->child("item")->position(), Vec2(568 - 130, 320));
    EXPECT_EQ(game.get("yezi_you").position(), Vec2(568 + 130, 340));
    game.tapAt({10, 10});
    game.tap("confirm");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBehind, 0);
    // The same tap that was swallowed before now arrives, so confirming must remove the block at
    // once, without an animation.
    game.tapAt({10, 10});
    EXPECT_EQ(touchesBehind, 1);
}

// On purpose only once as it closes: taken literally, each press during the close would run the award's action again.
TEST_F(Rewards, TheAwardDialogCallsBackForAPressWhileItOpensAndOnceAsItCloses) {
    const WeakPtr dialog = game.add(ShowAwardModelDlg::create("500 chips", "OK", "goods_kind.png"));
    dialog->buttonCallback = [this] { ++callbacks; };
    dialog->setButtonText("Share");
    // Pressed during the opening: the callback runs but the dialog stays, which the assertion
    // after the run confirms.
    game.tapText("Share");
    EXPECT_EQ(callbacks, 1);
    game.run(0.3f);
    ASSERT_TRUE(dialog) << "it can't close while it opens";
    EXPECT_FALSE(dialog->isBusy());
    // The first press calls back and starts the close, the second falls into the closing animation
    // and isn't counted. The total goes from 1 to 2.
    game.tapText("Share");
    game.tapText("Share");
    game.run(0.3f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(dialog);

    const WeakPtr other = game.add(ShowAwardModelDlg::create("500 chips", "OK", "goods_kind.png"));
    other->buttonCallback = [this] { ++callbacks; };
    game.run(0.3f);
    // A tap outside closes without calling back, and the press on OK that follows comes too late
    // to count.
    game.tapAt({10, 10});
    game.tapText("OK");
    EXPECT_EQ(callbacks, 2) << "it is closing already";
    game.run(0.3f);
    EXPECT_FALSE(other);
}

TEST_F(Rewards, CoinsRainOnceAtATimeAndBlockTheScreenMeanwhile) {
    CoinsFalling* rain = game.add(CoinsFalling::create());
    rain->setAnimationEndCallback([this] { ++callbacks; });
    // Too big for 32 bits, so the amount must be carried in a wider type all the way to the text.
    rain->show(5'000'000'000, 2);
    // Ignored while the first rain runs: neither its text nor its 9 seconds may take effect. The
    // rain is still there at 1.9 seconds and gone at 2.1.
    rain->show("Too early", 9);
    game.run(1.9f);
    EXPECT_THAT(game.texts(), ElementsAre("You received 5000000000 chips!"));
    game.tapAt({10, 10});
    game.run(0.2f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_FALSE(rain->parent());

    // This rain has no end callback, which is why the count stays at 1 after it has finished.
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
    // The first rain was stopped halfway through its second. If its end were still to come and
    // reached the new one, the text would be gone or its panel squeezed by now, 0.3 seconds before
    // the second rain is due to finish.
    game.run(1.7f);
    EXPECT_TRUE(game.showsText("Second"));
    EXPECT_FLOAT_EQ(game.get("tip").parent()->scaleXY().y, 1);
}

TEST_F(Rewards, RibbonsBurstOnceAndLeaveByThemselves) {
    ColorRibbon& ribbons = ColorRibbon::getInstance();
    ribbons.show();
    game.run(0.5f);
    ribbons.show();
    // The repeated show() adds no ribbons to the burst already under way. At 2.5 seconds 30 of the
    // 70 are left, and by 8 seconds the shared object has taken itself off the scene, ready for
    // another show().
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
