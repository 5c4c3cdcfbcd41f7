/*
 * Runs a stage through a paced loop with input, work from threads and timers placed at chosen
 * seconds, then checks when each callback ran and how many frames the loop spent. A test builds
 * its nodes and schedules its events first, calls runUntil, and reads what the callbacks recorded
 * after that. The last test runs one body over a table of ways in which a timer can start late,
 * after the loop has waited.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Input.h"
#include "engine/widgets/ScrollView.h"
#include "support/PacedLoop.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr double kFrame = PacedLoop::kFrame;

// The stage is declared first, so it exists before the loop is built and outlives it.
struct FramePacerTest : testing::Test {
    Stage stage;
    PacedLoop loop;
};

} // namespace

TEST_F(FramePacerTest, WhatComesToAStillScreenIsAnsweredInTheNextFrame) {
    // A list at rest, as on a dialog, leaves the screen still.
    auto* list = stage.add(create<ScrollView>(Size(300, 200)), {.at = {500, 100}});
    list->setContentSize({300, 2000});
    auto* button = stage.add(create<Layout>(Size(100, 100)), {.at = {100, 100}});
    double clicked = -1, posted = -1;
    button->setOnClick([&] { clicked = loop.now(); });
    const Vec2 middle = button->worldBox().center();
    loop.inputAt(2.0101, [=] { input().touchBegan(middle); });
    loop.inputAt(2.1203, [=] { input().touchEnded(middle); });
    // The join makes sure that the post is made before this callback returns, from a thread of its
    // own; `posted` is set later, when the main thread runs what was posted.
    loop.threadAt(3.3331, [&] { std::thread([&] { runOnMainThread([&] { posted = loop.now(); }); }).join(); });
    loop.inputAt(4, [=] { input().wheel(list->worldBox().center(), -1); });
    loop.runUntil(6);

    EXPECT_THAT(clicked, withinAFrameOf(2.1203));
    EXPECT_THAT(posted, withinAFrameOf(3.3331));
    // One frame for each of the three, and none between.
    EXPECT_EQ(loop.framesBetween(0.1, 2), 0);
    EXPECT_EQ(loop.framesBetween(2, 3.9), 3);
    // The wheel's glide moves the list frame by frame, and then the screen is still again.
    EXPECT_GT(list->offset(), 0);
    // At 60 frames a second a tenth of a second holds six frames; five leaves room for one at the
    // edge.
    EXPECT_GE(loop.framesBetween(4, 4.1), 5);
    EXPECT_EQ(loop.framesBetween(4.5, 6), 0);
}

TEST_F(FramePacerTest, TimersFireWithinAFrameOfTheirTimeAndNoFramesRunBetween) {
    std::vector<double> once, repeated;
    stage.add(create<Node>())->timers().once("once", 0.7503f, [&] { once.push_back(loop.now()); });
    scheduler().timers().repeat("repeated", 0.4f, 1.1f, 2, [&] { repeated.push_back(loop.now()); });
    loop.runUntil(4);

    EXPECT_THAT(once, ElementsAre(withinAFrameOf(0.7503)));
    // The count of 2 is of firings after the first: 0.4, then 0.4 + 1.1 = 1.5, then 2.6. With the
    // single timer that makes four firings, and at two frames each the eight expected below.
    EXPECT_THAT(repeated, ElementsAre(withinAFrameOf(0.4), withinAFrameOf(1.5), withinAFrameOf(2.6)));
    // Each fires in a frame, and one more frame follows, for whatever follows the timer's changes.
    EXPECT_EQ(loop.framesBetween(0.1, 4), 8);
}

TEST_F(FramePacerTest, AnActionThatATapBeginsAfterAWaitStartsFromItsBeginning) {
    auto* button = stage.add(create<Layout>(Size(100, 100)), {.at = {100, 100}});
    Node* mover = stage.add(create<Node>());
    button->setOnClick([=] { mover->run(act::moveBy(1, {600, 0})); });
    const Vec2 middle = button->worldBox().center();
    loop.inputAt(3, [=] {
        input().touchBegan(middle);
        input().touchEnded(middle);
    });
    std::vector<float> moved;
    // The move covers 600 in a second. Just after the tap one frame of it shows, 600 / 60 = 10; at
    // 3.5 it is half a second and that first frame, 300 + 10 = 310. If the wait counted as elapsed
    // time, the node would already stand at 600.
    loop.threadAt(3.005, [&] { moved.push_back(mover->position().x); });
    loop.threadAt(3.5, [&] { moved.push_back(mover->position().x); });
    loop.runUntil(5);

    // A frame's move at first, and not the seconds of the wait.
    EXPECT_THAT(moved, ElementsAre(testing::FloatNear(10, 0.01), testing::FloatNear(310, 10)));
    EXPECT_EQ(mover->position().x, 600);
}

TEST_F(FramePacerTest, ANodeAtRestFollowsWhatATimerChanged) {
    auto* stack = stage.add(create<Layout>(Size(100, 300)));
    stack->setStacked();
    auto* first = stack->add(create<Layout>(Size(100, 50)));
    Node* second = stack->add(create<Layout>(Size(100, 50)));
    scheduler().timers().once(1, [=] { first->setSize({100, 120}); });
    std::vector<float> tops;
    // One look before the timer fires and one two frames after it, when the layout has followed.
    // The stack is 300 high and fills from the top, so the second box's top goes from 300 - 50 =
    // 250 to 300 - 120 = 180, though nothing touched that box itself.
    for (const double time : {0.5, 1 + 2 * kFrame})
        loop.threadAt(time, [&, second] { tops.push_back(second->boundingBox().maxY()); });
    loop.runUntil(2);

    EXPECT_THAT(tops, ElementsAre(250, 180));
    EXPECT_EQ(loop.framesBetween(1.1, 2), 0);
}

namespace {

// A timer that a touch, a reply or an animation starts after the loop has waited a while.
struct LateTimer {
    // Ends up in the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    // Makes the loop start the timer through the button's click or otherwise.
    std::function<void(PacedLoop&, Vec2 button, const std::function<void()>& start)> comes;
    float delay;
    float interval = 0;
    // Firings after the first; 0 fires once, so `due` holds one time more than this.
    int repeats = 0;
    // In rising order and never empty: the last one decides how long the loop runs.
    std::vector<double> due;
};

void tapAt(PacedLoop& loop, double time, Vec2 point) {
    loop.inputAt(time, [=] {
        input().touchBegan(point);
        input().touchEnded(point);
    });
}

const LateTimer kLateTimers[] = {
    {.name = "ATapAfterTenStillSeconds",
     .comes = [](PacedLoop& loop, Vec2 button, auto&) { tapAt(loop, 10, button); },
     .delay = 2,
     .due = {12}},
    {.name = "AReplyAfterTenStillSeconds",
     .comes =
         [](PacedLoop& loop, Vec2, const auto& start) {
             // Both lambdas copy `start`, because the reference is to a temporary function object
             // that is gone once `comes` returns, long before second 10.
             loop.threadAt(10, [start] { std::thread([start] { runOnMainThread(start); }).join(); });
         },
     .delay = 2,
     .due = {12}},
    {.name = "ATapWithinTheFirstTimersWait",
     .comes = [](PacedLoop& loop, Vec2 button, auto&) { tapAt(loop, 1.5, button); },
     .delay = 2,
     .due = {3.5}},
    {.name = "AReleaseLongAfterItsPress",
     .comes =
         [](PacedLoop& loop, Vec2 button, auto&) {
             loop.inputAt(1, [=] { input().touchBegan(button); });
             // The click comes with the release, so the three seconds run from 5 to 8; counted
             // from the press they would end at 4.
             loop.inputAt(5, [=] { input().touchEnded(button); });
         },
     .delay = 3,
     .due = {8}},
    {.name = "ARepeatThatATapStarts",
     .comes = [](PacedLoop& loop, Vec2 button, auto&) { tapAt(loop, 5, button); },
     .delay = 0.001f,
     .interval = 1,
     .repeats = 3,
     .due = {5.001, 6.001, 7.001, 8.001}},
    {.name = "AnAnimationThatATapStarts",
     .comes =
         [](PacedLoop& loop, Vec2, const auto& start) {
             Node* node = runningScene()->add(create<Node>());
             loop.inputAt(4, [=] { node->run(act::call(start)); });
         },
     .delay = 1,
     .due = {5}},
};

struct LateTimers : FramePacerTest, testing::WithParamInterface<LateTimer> {};

} // namespace

TEST_P(LateTimers, RunTheirWholeTimeFromTheFrameThatStartedThem) {
    const LateTimer& timer = GetParam();
    auto* button = stage.add(create<Layout>(Size(100, 100)), {.at = {100, 100}});
    // Something that waits long, as a still screen's timers do, so that the loop sleeps until a tap or a reply.
    stage.add(create<Node>())->timers().once(60, [] {});
    std::vector<double> fired;
    const auto start = [&] {
        // With the defaults of no interval and no repeats this is a single firing, so one call
        // serves every row.
        button->timers().repeat("late", timer.delay, timer.interval, timer.repeats,
                                [&] { fired.push_back(loop.now()); });
    };
    // Rows that never tap the button leave this handler idle and start the timer through the
    // function passed to `comes`.
    button->setOnClick(start);
    timer.comes(loop, button->worldBox().center(), start);
    // The extra 1.5 seconds exceed the longest interval in the table, so a repeat too many would
    // be recorded and fail the match.
    loop.runUntil(timer.due.back() + 1.5);

    std::vector<testing::Matcher<double>> due;
    for (const double time : timer.due)
        due.push_back(withinAFrameOf(time));
    EXPECT_THAT(fired, testing::ElementsAreArray(due));
}

INSTANTIATE_TEST_SUITE_P(, LateTimers, testing::ValuesIn(kLateTimers),
                         [](const auto& info) { return std::string(info.param.name); });
