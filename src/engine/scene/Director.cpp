/*
 * Changes the stack at once but lets the screen follow later: scenes taken off the stack wait in
 * `m_dropped`, and `showRunningScene` brings `m_shown` into line at the end of a step. Along the
 * way it collects which input the changes answered, and passes that to the input when a shown
 * scene leaves. `nextWorkTime` reads the state that the last step left, to tell the pacer whether
 * another frame is needed.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/PlayerInput.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <limits>

namespace engine {

Director::Director() : m_lastFrameTime(engine::clock().now()) {
    // Made first, so that they outlive the scenes.
    scheduler();
    events();
    display();
    input();
}

Director::~Director() {
    clear();
}

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    noteChange();
    m_stack.push_back(scene);
}

void Director::popScene() {
    if (!m_stack.empty())
        dropScenesAbove(m_stack.size() - 1);
}

// Null leaves the stack as it is. The stack may be empty for a moment between the pop and the
// push, but the game doesn't end, since only `showRunningScene` looks for that.
void Director::replaceScene(Scene* scene) {
    if (scene)
        popScene();
    pushScene(scene);
}

void Director::replaceAllScenes(Scene* scene) {
    if (scene)
        dropScenesAbove(0);
    pushScene(scene);
}

// Doesn't wait for the end of the frame. When a scene was shown or dropped, this also ends the
// game, as the stack is then empty.
void Director::clear() {
    dropScenesAbove(0);
    showRunningScene();
    Ref::freeUnreferenced();
}

void Director::noteChange() {
    const std::optional<double> input = inputBeingAnswered();
    // With input at 10.0 s, a change at 10.4 s still answers it, while one at 10.6 s comes by
    // itself. One such change outweighs all the others made before the screen follows.
    if (input && engine::clock().now() - *input <= Input::kOwnChangeSeconds)
        m_changeAnswers = std::max(*input, m_changeAnswers.value_or(*input));
    else
        m_changeComesByItself = true;
}

void Director::dropScenesAbove(std::size_t count) {
    if (m_stack.size() > count)
        noteChange();
    // Holding on to the dropped scenes lets a scene pop itself from its own handler without being
    // freed under it.
    for (; m_stack.size() > count; m_stack.pop_back())
        m_dropped.push_back(m_stack.back());
}

void Director::startAnimation() {
    m_animating = true;
    // The time spent stopped must not count as part of the next frame.
    m_lastFrameTime = engine::clock().now();
}

void Director::step() {
    scheduler().runPosted();
    if (m_animating) {
        const double now = engine::clock().now();
        const auto seconds = static_cast<float>(now - std::exchange(m_lastFrameTime, now));
        scheduler().setFrameTime(now);
        input().frameStarted();
        // After a wait of 2 s at the usual interval, nodes step 1/60 s while the timers below
        // still get the whole 2 s.
        stepNodes(std::exchange(m_resumed, false) ? std::min(seconds, m_frameInterval) : seconds);
        // Nodes follow a timer's changes only in the next frame.
        m_timersWorked = scheduler().update(seconds, now);
        showRunningScene();
    }
    // Comes after the change of scene, so that a scene that has just left can go in this same
    // frame.
    Ref::freeUnreferenced();
    scheduler().setFrameTime(std::nullopt);
}

double Director::nextWorkTime() {
    // The last frame's time is never later than the pacer's due time, so returning it means that
    // there is no waiting beyond the frame interval.
    if (m_ended || scheduler().hasPosted())
        return m_lastFrameTime;
    if (!m_animating)
        return std::numeric_limits<double>::infinity();
    if (m_timersWorked || !nodesRest() || m_shown.get() != runningScene() || !m_dropped.empty())
        return m_lastFrameTime;
    // Counted from the last frame, when the timers were last updated: a frame at 20.0 s with a
    // timer due in 1.5 s gives 21.5 s.
    return m_lastFrameTime + scheduler().secondsUntilDue();
}

void Director::stepNodes(float seconds) {
    if (!m_shown)
        return;
    // Collected before anything steps, with references held, so that a step may change the tree or
    // remove nodes while the loop runs.
    m_shown->collectStepping(m_stepping);
    for (Node* node : m_stepping)
        node->step(seconds);
    m_stepping.clear();
}

bool Director::nodesRest() {
    if (!m_shown || m_shown->m_steppingInTree == 0)
        return true;
    m_shown->collectStepping(m_stepping);
    const bool rest = std::ranges::all_of(
        m_stepping, [](const RefPtr<Node>& node) { return !node->hasActions() && node->isResting(); });
    m_stepping.clear();
    return rest;
}

void Director::showRunningScene() {
    // A scene may change the stack again as it leaves or enters.
    while (m_shown.get() != runningScene() || !m_dropped.empty()) {
        if (m_shown && m_shown.get() != runningScene()) {
            // `m_shown` is emptied first, so `shownScene` is null while the scene leaves; the
            // temporary keeps the scene alive until `exit` returns.
            std::exchange(m_shown, nullptr)->exit();
            input().sceneChanged(m_changeComesByItself ? std::nullopt : m_changeAnswers);
        }
        // The list is taken out whole, so that drops made meanwhile go into a new one and bring
        // another turn of the loop. A scene that was dropped but pushed again is still in the
        // stack and isn't stopped.
        for (Scene* scene : std::exchange(m_dropped, {}))
            if (std::ranges::find(m_stack, scene, &RefPtr<Scene>::get) == m_stack.end())
                scene->stopSubtree();
        m_shown = runningScene();
        // Cleared before `enter`, so that changes the new scene makes while entering are judged on
        // their own.
        m_changeAnswers.reset();
        m_changeComesByItself = false;
        if (!m_shown)
            return end();
        // A new scene shares hardly anything with the last one, so comparing the two would only cost.
        display().repaintAll();
        const RefPtr<Scene> entered = m_shown;
        entered->enter();
        // A scene that replaced itself while entering is not announced; the next turn shows its
        // successor.
        if (m_onSceneShown && entered == m_shown && entered.get() == runningScene())
            m_onSceneShown(*entered);
    }
}

void Director::render(DrawList& list) const {
    list.reset(display().size(), display().pixelsPerPoint());
    if (m_shown)
        m_shown->render(list, {});
}

Image Director::snapshot() const {
    DrawList list;
    render(list);
    return display().drawToImage(list, colors::black);
}

} // namespace engine
