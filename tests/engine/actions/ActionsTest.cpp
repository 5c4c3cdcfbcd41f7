/*
 * Runs actions on a single node of a test stage and checks where the node ends up, which callbacks
 * ran and when it counts as changing. Each test starts actions with run() and moves time on
 * through the stage, in stretches with run() or as one long frame with step(). The expected values
 * follow from durations added up by hand, so changing a duration means working out the later
 * checks again.
 */
#include "engine/actions/Actions.h"

#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::act;

namespace {

class ActionsTest : public testing::Test {
protected:
    // Must stay before node, whose initialiser adds to the stage.
    Stage stage;
    Node* node = stage.add(create<Node>(), {.at = {10, 10}, .hidden = true});
};

} // namespace

// The comparisons are exact: the end must be the target itself, not a sum of steps that comes
// close. The run of 0.4 outlasts both durations, and the shorter scaling has to hold its value
// while the others go on.
TEST_F(ActionsTest, EveryEasingEndsExactlyOnItsTarget) {
    for (const auto easing : {backOut, sineOut, exponentialIn, exponentialOut}) {
        node->setPosition({0.1, 0.7});
        node->setScale(3.3);
        node->run(easing(spawn(moveTo(0.37f, {123.4, -5.6}), scaleTo(0.2f, 0.85f), rotateTo(0.37f, 350))));
        stage.run(0.4f);
        EXPECT_EQ(node->position(), Vec2(123.4, -5.6));
        EXPECT_EQ(node->scale(), 0.85f);
        EXPECT_EQ(node->rotation(), 350);
        EXPECT_FALSE(node->hasActions());
    }
}

// Move and jump run together and must add to the position, not set it. Halfway y is 10 + 20 from
// the jump's drift + 30 at its peak; at the end only the drift of 40 remains, giving (110, 50).
TEST_F(ActionsTest, BackEasingOvershootsAndMovesAddUp) {
    node->run(backOut(scaleTo(1, 2)));
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(1, {0, 40}, 30, 1));
    stage.run(0.5f);
    EXPECT_GT(node->scale(), 2);
    EXPECT_NEAR(node->position().y, 10 + 20 + 30, 0.01);
    stage.run(0.5f);
    EXPECT_LT((node->position() - Vec2(110, 50)).length(), 0.01);
}

// The parts last 0.4 in all, so one frame of 5 must pass its leftover time from part to part. A
// null part is skipped, and the callback after remove() still runs although the node has left the
// scene.
TEST_F(ActionsTest, OneLongFrameRunsEveryPartInOrder) {
    std::string log;
    const auto mark = [&](char letter) { return call([&log, letter] { log += letter; }); };
    node->run(sequence(mark('a'), repeat(sequence(delay(0.1f), mark('b')), 3), nullptr, spawn(mark('c'), delay(0.1f)),
                       act::remove(), mark('d')));
    stage.step(5);
    EXPECT_EQ(log, "abbbcd");
    EXPECT_TRUE(runningScene()->children().empty());
}

// A round takes 0.05 out and 0.05 back, so ten seconds hold 100. Time left over at the end of a
// round must carry into the next, or the count would fall behind. Stopping tag 0 leaves the delay
// under tag 1 alone.
TEST_F(ActionsTest, ForeverKeepsTimeAndStopsByTag) {
    int rounds = 0;
    const ActionPtr out = sequence(moveBy(0.03f, {5, 0}), sineOut(rotateBy(0.02f, 30)));
    node->run(forever(sequence(out, out->reversed(), call([&] { ++rounds; }))), 0);
    node->run(delay(99), 1);
    stage.run(10);
    EXPECT_EQ(rounds, 100);
    EXPECT_NEAR(node->position().x, 10, 0.1);
    node->stopAction(0);
    stage.run(1);
    EXPECT_EQ(rounds, 100);
    EXPECT_TRUE(node->hasAction(1));
}

// Halfway from 155 to 255 is 205. From 350 to 10 the short way is 20 degrees through 360, so the
// middle reads as 0 and not 180.
TEST_F(ActionsTest, FadeInStartsFromThePresentOpacityAndTurnsTakeTheShortWay) {
    node->setOpacity(155);
    node->setRotation(350);
    node->run(spawn(fadeIn(1), rotateTo(1, 10)));
    stage.run(0.5f);
    EXPECT_EQ(node->opacity(), 205);
    EXPECT_NEAR(node->rotation(), 0, 0.01);
}

// Moves run until 0.2 and from 1.2 to 1.4, with a wait between; the checks fall at 0.1, 0.6 and
// 1.3. At the last one a move runs beside a delay, and that is enough to count. Wrapping a delay
// in a repeat or an easing does not make it a change.
TEST_F(ActionsTest, ANodeThatOnlyWaitsIsNotChanging) {
    node->run(sequence(moveBy(0.2f, {0, -50}), delay(1), spawn(delay(0.1f), moveBy(0.2f, {0, 50}))));
    stage.run(0.1f);
    EXPECT_TRUE(node->isChanging());
    stage.run(0.5f);
    EXPECT_TRUE(node->hasActions());
    EXPECT_FALSE(node->isChanging());
    stage.run(0.7f);
    EXPECT_TRUE(node->isChanging());
    node->stopAllActions();
    node->run(sineOut(repeat(delay(0.5f), 2)));
    EXPECT_FALSE(node->isChanging());
}
