/*
 * Checks the timing of DeleteSlide, which moves a row's content aside and fades its delete button
 * in, then reverses both. Each test runs for both ways of leaving, one hiding the button at once
 * and the other leaving it visible while it fades. The stage's clock is advanced by the constants
 * of lobbyTimes, so the checks follow when those change.
 */
#include "engine/widgets/Widget.h"
#include "hall/LobbyTimes.h"
#include "hall/messages/DeletableListView.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace lobbyTimes;

namespace {

/// A row's content and its delete button by themselves, as a list leaves them before its first delete mode.
struct DeleteMode : testing::TestWithParam<DeleteSlide::Leaving> {
    // The button starts transparent and disabled in both cases, but stays visible where leaving
    // only fades it.
    DeleteMode() {
        button->setOpacity(0);
        button->setEnabled(false);
        button->setVisible(GetParam() == DeleteSlide::Leaving::FadesTheButton);
    }

    static constexpr float kAside = 50;
    static constexpr float kMoment = 0.05f;
    // The order of these members matters: the stage must exist before the nodes are added, and
    // mode takes both nodes.
    Stage stage;
    Scene* scene = stage.showEmptyScene();
    Node* content = stage.add(create<Node>());
    Widget* button = stage.add(create<Widget>());
    DeleteSlide mode{content, button, GetParam()};
};

TEST_P(DeleteMode, TheContentMakesWayBeforeTheButtonComesAndComesBackAfterItHasGone) {
    mode.enter(kAside);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isVisible());
    // One moment before the button's delay ends, the content has moved but the button has not
    // begun to show.
    stage.run(kDeleteButtonDelaySeconds - kMoment);
    EXPECT_GT(content->position().x, 0);
    EXPECT_EQ(button->opacity(), 0);
    stage.run(kMoment + kDeleteButtonFadeInSeconds);
    EXPECT_EQ(content->position().x, kAside);
    EXPECT_EQ(button->opacity(), 255);

    mode.leave();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->isVisible(), GetParam() == DeleteSlide::Leaving::FadesTheButton);
    // The content is still fully aside here although the button is already fading, which proves
    // the order of the way back.
    stage.run(kDeleteSlideBackDelaySeconds - kMoment);
    EXPECT_EQ(content->position().x, kAside);
    EXPECT_LT(button->opacity(), 255);
    stage.run(kMoment + kDeleteSlideBackSeconds);
    EXPECT_EQ(content->position().x, 0);
    EXPECT_EQ(button->opacity(), 0);
}

/// A list that closes in the middle of a slide shows its rows as the mode leaves them when it opens again.
TEST_P(DeleteMode, FinishingStopsWhereTheModeLeavesThem) {
    mode.enter(kAside);
    stage.run(kMoment);
    mode.finish();
    // A slide that finish had left running would show itself in this time by moving the content
    // off its end.
    stage.run(kDeleteSlideAsideSeconds);
    EXPECT_EQ(content->position().x, kAside);
    EXPECT_EQ(button->opacity(), 255);

    mode.leave();
    stage.run(kMoment);
    mode.finish();
    stage.run(kDeleteSlideBackDelaySeconds + kDeleteSlideBackSeconds);
    EXPECT_EQ(content->position().x, 0);
    EXPECT_EQ(button->opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(, DeleteMode,
                         testing::Values(DeleteSlide::Leaving::HidesTheButton, DeleteSlide::Leaving::FadesTheButton),
                         [](const testing::TestParamInfo<DeleteSlide::Leaving>& info) {
                             return info.param == DeleteSlide::Leaving::HidesTheButton ? "HidingTheButton"
                                                                                       : "FadingTheButton";
                         });

} // namespace
