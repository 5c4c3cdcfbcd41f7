/*
 * Runs scenes and nodes on a test stage frame by frame and compares what they did with an expected
 * list of words. Scenes, listeners, timers and posted tasks push into one log, so a single
 * comparison checks both what ran and in what order. Calls on the director change its stack at
 * once but reach the screen with the next step of the stage, so tests step before they look for a
 * scene's entering or leaving. A table of ways to change the scene feeds one parameterised test of
 * when touches start to count.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/widgets/Layout.h"
#include "support/ExpectedProblems.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

class SceneTest : public testing::Test {
protected:
    /// Writes its entering and leaving to the log.
    struct Logging : Scene {
        // Has to run before the scene enters, because onEnter and onExit write through m_log
        // without a check.
        bool init(std::string name, std::vector<std::string>* log) {
            setName(std::move(name));
            m_log = log;
            return true;
        }
        // The name is logged after the base has entered, and in onExit before the base leaves, so
        // both entries are written while the base is in its entered state.
        void onEnter() override {
            Scene::onEnter();
            m_log->push_back('+' + name());
        }
        void onExit() override {
            m_log->push_back('-' + name());
            Scene::onExit();
        }
        std::vector<std::string>* m_log;
    };

    Scene* scene(const std::string& name) { return create<Logging>(name, &log); }

    // The comma in began logs the name first and then returns claims, so a listener that refuses a
    // touch still leaves its name in the log.
    Layer* listener(const std::string& name, bool claims, bool swallows) {
        auto* layer = create<Layer>();
        layer->setTouchListener({.began = [=, this](const Touch&) { return log.push_back(name), claims; },
                                 .ended = [=, this](const Touch&) { log.push_back(name + " ended"); },
                                 .cancelled = [=, this](const Touch&) { log.push_back(name + " cancelled"); },
                                 .swallow = swallows});
        return layer;
    }

    // Declared before the stage and so destroyed after it: scenes and listeners point into this
    // fixture and may still write while the stage goes down.
    std::vector<std::string> log;
    Stage stage;
};

} // namespace

TEST_F(SceneTest, AHandlerMayRemoveItsOwnDialogAndGoOn) {
    const WeakPtr<Layer> dialog = stage.add(create<Layer>(), {.name = "dialog"});
    auto* button = dialog->add(create<Layout>(Size(100, 100)));
    // The handler takes away what it stands on: first the dialog that holds the button, then the
    // very function that is running. The captured word is read last. Forty letters are too many
    // for a string's usual in-place buffer, so a closure freed too early would lose the heap
    // memory that the word lives in.
    button->setOnClick([&, button, word = std::string(40, 'x')] {
        dialog->removeFromParent();
        button->setOnClick({});
        log = {dialog->name(), word};
    });
    stage.tap(button);
    EXPECT_THAT(log, ElementsAre("dialog", std::string(40, 'x')));
    // The dialog may outlive its removal just as long as the handler runs; any hold left behind
    // would show here.
    EXPECT_FALSE(dialog);
}

TEST_F(SceneTest, AKeptNodeLosesItsActionsAndTimersButWorksAgain) {
    const RefPtr<Layer> kept = stage.add(listener("kept", true, true));
    Node* child = kept->add(create<Node>());
    kept->setKeyListener([&](KeyEvent&) { log.push_back("key"); });
    child->run(act::after(0.1f, [] { ADD_FAILURE() << "action survived"; }));
    // Starts a timer on the child at the moment of leaving, so clearing the timers before the exit
    // handlers run would not be enough.
    kept->setOnExit([&] { child->timers().once(0, [] { ADD_FAILURE() << "timer survived"; }); });
    kept->removeFromParent();
    stage.tapAt({5, 5});

    // Unlike the timer started while leaving, one started off stage is kept: a second of frames
    // does not run it, and it comes first in the log once the node is back.
    child->timers().once(0, [&] { log.push_back("waited"); });
    stage.run(1);
    EXPECT_TRUE(log.empty());
    stage.add(kept.get());
    stage.run(1);
    stage.tapAt({5, 5});
    stage.pressBack();
    EXPECT_THAT(log, ElementsAre("waited", "kept", "kept ended", "key"));
    // The handler refers to the local child, and the stage outlives this body, so it is taken off
    // before the stage can make the node exit again.
    kept->setOnExit({});
}

TEST_F(SceneTest, ADyingParentLetsGoOfItsChildrenAndOfTheirHoldOnThemselves) {
    RefPtr<Node> kept;
    WeakPtr<Node> selfHolding;
    {
        Node* parent = create<Node>();
        kept = parent->add(create<Node>());
        selfHolding = parent->add(create<Node>());
        // The node owns the action and the action owns the node, a circle that reference counts
        // alone never free. The parent's end has to break it.
        selfHolding->run(act::after(1, [self = RefPtr<Node>(selfHolding)] {}));
    }
    stage.step();
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(selfHolding);
}

TEST_F(SceneTest, TheStackChangesAtOnceAndTheScreenAtTheEndOfTheFrame) {
    director().replaceScene(scene("lobby"));
    director().pushScene(scene("table"));
    EXPECT_EQ(runningScene()->name(), "table");
    EXPECT_TRUE(log.empty());
    // The lobby was covered before any frame showed it, so it neither enters nor leaves, and the
    // log holds the table alone.
    stage.step();
    EXPECT_THAT(log, ElementsAre("+table"));

    // The pop uncovers the lobby and the replacement takes its place, so two scenes become one,
    // and the lobby is again passed over without entering.
    director().popScene();
    director().replaceScene(scene("login"));
    stage.step();
    EXPECT_THAT(log, ElementsAre("+table", "-table", "+login"));
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_FALSE(director().hasEnded());

    director().popScene();
    stage.step();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SceneTest, TheShownListenerHearsOfEachSceneThatStaysOnScreen) {
    /// Puts the next scene on top as it enters, as a screen that hands over at once does.
    struct HandingOver : Logging {
        // Taking next out leaves it null, so the scene pushes once and not again when a pop
        // uncovers it. The pointer taken out lives to the end of the call and keeps the scene
        // alive until then.
        void onEnter() override {
            Logging::onEnter();
            if (next)
                director().pushScene(std::exchange(next, nullptr).get());
        }
        RefPtr<Scene> next;
    };
    std::vector<std::string> shown;
    director().setOnSceneShown([&](Scene& shownScene) { shown.push_back(shownScene.name()); });
    director().replaceScene(scene("login"));
    stage.step();
    // Replaced before the frame ends: never on screen.
    director().replaceScene(scene("lobby"));
    auto* rooms = create<HandingOver>("room list", &log);
    rooms->next = scene("table");
    director().replaceScene(rooms);
    // The room list enters and is covered by the table within this one step, so the listener hears
    // of the table first and of the room list after the pop.
    stage.step();
    director().popScene();
    stage.step();
    // The listener writes to a local vector, so it is taken off before that vector goes.
    director().setOnSceneShown(nullptr);
    EXPECT_THAT(shown, ElementsAre("login", "table", "room list"));
    EXPECT_THAT(log, ElementsAre("+login", "-login", "+room list", "-room list", "+table", "-table", "+room list"));
}

// Each frame passes over the trees where nothing steps; the nodes that need a step get one wherever they are moved.
TEST_F(SceneTest, EveryNodeThatNeedsAStepGetsOneWhereverItIsMoved) {
    struct Counting : Node {
        int updates = 0;
        void update(float /*seconds*/) override { ++updates; }
    };
    Node* left = stage.add(create<Node>());
    Node* right = stage.add(create<Node>());
    auto* beside = left->add(create<Counting>());
    beside->setUpdating(true);
    const RefPtr<Node> branch = left->add(create<Node>());
    auto* deep = branch->add(create<Node>())->add(create<Counting>());
    deep->setUpdating(true);
    stage.step();
    EXPECT_EQ(deep->updates, 1);

    right->add(branch.get());
    stage.step();
    EXPECT_EQ(deep->updates, 2) << "moved to a tree where nothing stepped";
    branch->removeFromParent();
    stage.step();
    stage.add(branch.get());
    stage.step();
    EXPECT_EQ(deep->updates, 3) << "off stage for a frame, and back";
    deep->setUpdating(false);
    stage.step();
    deep->setUpdating(true);
    stage.step();
    EXPECT_EQ(deep->updates, 4);

    int calls = 0;
    Node* waiting = create<Node>();
    waiting->run(act::after(0, [&] { ++calls; }));
    right->add(create<Node>())->add(waiting);
    stage.step();
    EXPECT_EQ(calls, 1) << "an action started before the node was on stage";
    // The action starts and stops between two steps, so this node's own need for a step comes and
    // goes; the other nodes must still get theirs.
    right->run(act::forever(act::delay(1)));
    right->stopAllActions();
    stage.step();
    // This node was on stage for all eight steps. The deep one missed two: the third, while off
    // stage, and the fifth, while not updating.
    EXPECT_EQ(beside->updates, 8);
    EXPECT_EQ(deep->updates, 6);
}

TEST_F(SceneTest, ACoveredScenePausesAndADroppedOneIsFreedInMidAction) {
    director().replaceScene(scene("lobby"));
    runningScene()->timers().once(0.5f, [&] { log.push_back("timer"); });
    stage.step();
    director().pushScene(scene("table"));
    const WeakPtr<Scene> table = runningScene();
    // The action holds its own scene for 9 s, but the pop comes after about 2 s, so dropping the
    // scene has to drop the action too.
    table->run(act::after(9, [self = RefPtr<Scene>(table)] {}));
    // Covered for four times the timer's half second, the lobby must not run it: "timer" comes
    // after the second "+lobby".
    stage.run(2);
    director().popScene();
    stage.run(0.6f);
    EXPECT_THAT(log, ElementsAre("+lobby", "-lobby", "+table", "-table", "+lobby", "timer"));
    EXPECT_FALSE(table);
}

TEST_F(SceneTest, InTheBackgroundOnlyPostedTasksRun) {
    runningScene()->timers().once(1, [&] { log.push_back("timer"); });
    director().stopAnimation();
    runOnMainThread([&] { log.push_back("posted"); });
    // None of these five seconds count for the 1 s timer, which still needs the 0.9 s and the 0.1
    // s that follow the restart.
    stage.run(5);
    director().startAnimation();
    stage.run(0.9f);
    EXPECT_THAT(log, ElementsAre("posted"));
    stage.run(0.1f);
    EXPECT_THAT(log, ElementsAre("posted", "timer"));
}

// The older child would swallow but does not claim, so the touch goes on to the parent and then to
// the child behind it, which does both and ends the search. The release goes to the three that
// claimed, in the same order.
TEST_F(SceneTest, TouchesGoTopmostFirstUntilSwallowed) {
    stage.add(listener("unreached", true, true));
    Layer* parent = stage.add(listener("parent", true, false));
    parent->add(listener("behind", true, true), {.z = -1});
    parent->add(listener("older child", false, true));
    parent->add(listener("newer child", true, false));
    parent->add(listener("hidden", true, true), {.hidden = true});
    stage.tapAt({5, 5});
    EXPECT_THAT(log, ElementsAre("newer child", "older child", "parent", "behind", "newer child ended", "parent ended",
                                 "behind ended"));
}

// A touch counts on the scene that it began on, and only once a player can have seen that scene.
TEST_F(SceneTest, ANewSceneTakesNoTouchThatBeganBeforeItCouldBeSeen) {
    constexpr Vec2 kSpot{5, 5};
    const auto showWithListener = [&](const std::string& name, bool push = false) {
        Scene* shown = scene(name);
        shown->add(listener(name + " touched", true, true));
        push ? director().pushScene(shown) : director().replaceScene(shown);
        stage.step();
    };
    showWithListener("table");
    stage.waitUntilTouchable();
    input().touchBegan(kSpot);
    showWithListener("rooms");
    input().touchEnded(kSpot);
    // Stops short of the settling time, so the tap that follows is still too early.
    stage.run(Input::kSceneSettleSeconds - 3 * Stage::kFrame);
    stage.tapAtOnce(kSpot);
    // This touch also begins too early and is held until the scene takes touches. It stays without
    // effect, since what matters is when it began.
    input().touchBegan(kSpot);
    stage.run(Input::kSceneSettleSeconds);
    input().touchEnded(kSpot);
    stage.tapAtOnce(kSpot);
    EXPECT_THAT(log, ElementsAre("+table", "table touched", "-table", "table touched cancelled", "+rooms",
                                 "rooms touched", "rooms touched ended"));

    // Covering and uncovering change the scene too.
    log.clear();
    showWithListener("dialog scene", true);
    stage.tapAtOnce(kSpot);
    // The rooms were on screen before, yet they must settle again once uncovered: the tap at once
    // is lost and the later one counts.
    director().popScene();
    stage.step();
    stage.tapAtOnce(kSpot);
    stage.tapAt(kSpot);
    EXPECT_THAT(
        log, ElementsAre("-rooms", "+dialog scene", "-dialog scene", "+rooms", "rooms touched", "rooms touched ended"));

    // The first frame of a scene can take long to draw, and the player sees the scene only once it is done.
    log.clear();
    showWithListener("lobby");
    // Stands for a slow first frame. The whole settling time passes here and still the next tap is
    // lost, because the wait starts after that frame.
    engine::clock().advance(Input::kSceneSettleSeconds);
    stage.tapAtOnce(kSpot);
    stage.run(Input::kSceneSettleSeconds - 3 * Stage::kFrame);
    stage.tapAtOnce(kSpot);
    stage.tapAt(kSpot);
    EXPECT_THAT(log, ElementsAre("-rooms", "+lobby", "lobby touched", "lobby touched ended"));
}

namespace {

// A change of scene, made by the player's touch or key or by itself; then touches on the new scene, each at a time
// after the touch's release or the key (or after the change, when nothing of the player's made it), and whether it
// counts.
struct SceneChange {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Has the change made, and returns the time from which the touches count.
    double (*comes)(Stage&, Layout& button, const std::function<void()>& change);
    std::vector<std::pair<double, bool>> touches;
};

// The tap has moved the clock one frame past the release, so that frame is taken off to return the
// release time.
double clickThat(Stage& stage, Layout& button, std::function<void()> onClick) {
    button.setOnClick(std::move(onClick));
    stage.tapAtOnce(button.worldBox().center());
    return engine::clock().now() - Stage::kFrame;
}

// A change soon after a click or key holds touches back from the release: 0.2 s is too early and
// 0.3 s counts, even if the change came 0.1 s late. A change with no such link is measured from
// itself and waits longer: 0.3 s is too early and 0.45 s counts.
const SceneChange kSceneChanges[] = {
    {.name = "AClickThatChangesAtOnce",
     .comes = [](Stage& stage, Layout& button, const auto& change) { return clickThat(stage, button, change); },
     .touches = {{0.1, false}, {0.2, false}, {0.3, true}}},
    {.name = "AClickThatFadesOutFirst",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             return clickThat(stage, button, [&button, change] {
                 // A second click during the fade would otherwise queue a second change.
                 if (!button.hasActions())
                     button.run(act::sequence(act::fadeOut(0.3f), act::call(change)));
             });
         },
     .touches = {{0.32, true}}},
    {.name = "AClickThatPausesFirst",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             return clickThat(stage, button, [&button, change] { button.timers().once(0.1f, change); });
         },
     .touches = {{0.2, false}, {0.3, true}}},
    {.name = "AClickThatPostsTheChange",
     .comes = [](Stage& stage, Layout& button,
                 const auto& change) { return clickThat(stage, button, [change] { runOnMainThread(change); }); },
     .touches = {{0.2, false}, {0.3, true}}},
    {.name = "TheBackKey",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             button.setKeyListener([change](KeyEvent&) { change(); });
             stage.pressBack();
             return engine::clock().now() - Stage::kFrame;
         },
     .touches = {{0.2, false}, {0.3, true}}},
    {.name = "ACountDown",
     .comes =
         [](Stage&, Layout& button, const auto& change) {
             button.timers().once(0.5f, change);
             return engine::clock().now() + 0.5;
         },
     .touches = {{0.3, false}, {0.45, true}}},
    {.name = "ACountDownJustAfterATap",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             const double tapped = clickThat(stage, button, [] {});
             // The timer is not set by the click's handler, so the tap just before it does not
             // shorten the wait: 0.3 s is still too early.
             scheduler().timers().once(0, change);
             return tapped;
         },
     .touches = {{0.3, false}, {0.5, true}}},
    {.name = "AReplyToAClick",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             // The join makes the post happen before the handler returns, so this differs from
             // AClickThatPostsTheChange in the posting thread alone, and yet 0.3 s is too early
             // here.
             return clickThat(stage, button, [change] { std::thread([change] { runOnMainThread(change); }).join(); });
         },
     .touches = {{0.3, false}, {0.5, true}}},
    {.name = "AClickThatWaitsLong",
     .comes =
         [](Stage& stage, Layout& button, const auto& change) {
             // The change comes 1 s after the click, so 1.3 s and 1.45 s are 0.3 s and 0.45 s
             // after the change, as in ACountDown.
             return clickThat(stage, button, [&button, change] { button.timers().once(1, change); });
         },
     .touches = {{1.3, false}, {1.45, true}}},
};

struct SceneChanges : SceneTest, testing::WithParamInterface<SceneChange> {};

} // namespace

TEST_P(SceneChanges, HoldBackTheTouchesMeantForTheSceneBeforeAndNoOthers) {
    for (const auto& [after, counts] : GetParam().touches) {
        SCOPED_TRACE(testing::Message() << "a touch " << after << " s after");
        log.clear();
        stage.showEmptyScene();
        auto* button = stage.add(create<Layout>(Size(100, 100)), {.at = {100, 100}});
        const Vec2 spot = button->worldBox().center();
        const RefPtr<Scene> next = scene("next");
        next->add(listener("next touched", true, true));
        const double from = GetParam().comes(stage, *button, [next] { director().replaceScene(next.get()); });
        // The small allowance absorbs rounding in the summed frame times, which could otherwise
        // cost one frame too many.
        while (engine::clock().now() < from + after - 1e-6)
            stage.step();
        // Without this, a touch expected not to count would pass merely because the new scene was
        // not yet shown.
        ASSERT_EQ(director().shownScene(), next);
        stage.tapAtOnce(spot);
        EXPECT_EQ(std::ranges::count(log, "next touched"), counts ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneChanges, testing::ValuesIn(kSceneChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, KeysGoTopmostFirstUntilStopped) {
    for (const std::string name : {"bottom", "middle", "top"})
        stage.add(create<Layer>())->setKeyListener([=, this](KeyEvent& event) {
            log.push_back(name);
            event.stopped = name == "middle";
        });
    stage.pressBack();
    EXPECT_THAT(log, ElementsAre("top", "middle"));
}

TEST_F(SceneTest, SpaceCountsFromTheParentsCornerAndTurnsClockwise) {
    Node* parent =
        stage.add(create<Node>(), {.at = {100, 100}, .anchor = anchor::center, .size = {40, 20}, .scale = 2});
    Node* child = parent->add(create<Node>(), {.at = {40, 10}});
    // The child is 20 right of the parent's centre, since 40 counts from the corner of a node 40
    // wide. Scale 2 makes that 40, so 100 becomes 140; the clockwise quarter turn then points it
    // down, to (100, 60).
    EXPECT_EQ(child->worldPosition(), Vec2(140, 100));
    parent->setRotation(90);
    EXPECT_LT((child->worldPosition() - Vec2(100, 60)).length(), 0.001);
    EXPECT_LT((parent->toLocal({100, 60}) - Vec2(40, 10)).length(), 0.001);
    EXPECT_NEAR(parent->boundingBox().height, 80, 0.001);

    Layer* layer = stage.add(create<Layer>());
    layer->setScale(0.5);
    // The layer shrinks about its centre: 1136 by 640 halves to 568 by 320, which leaves margins
    // of 284 and 160.
    EXPECT_EQ(layer->boundingBox(), Rect(284, 160, 568, 320));
}

TEST_F(SceneTest, AMissingRequiredNodeIsReportedAndHarmless) {
    ExpectedProblems problems;
    stage.add(create<Node>(), {.name = "panel"})->add(create<Node>(), {.tag = 0, .name = "title"});
    EXPECT_EQ(runningScene()->require("panel/title"), stage.find("panel")->child(0));
    // The title lies under the panel, not directly under the scene, so this lookup fails; the call
    // on its result must still do no harm.
    runningScene()->require<Layout>("title")->setBackgroundColor(colors::red);
    EXPECT_THAT(problems.reports, ElementsAre(testing::HasSubstr("title")));
}
