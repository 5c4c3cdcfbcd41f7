#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class DrawList;
class Image;
class Node;
class Scene;

/// Keeps the stack of scenes and steps the game frame by frame. The stack changes at once, the screen at the end of the
/// frame; when it comes to show another scene, the new one settles before it takes a touch, for as long as fits what
/// made the change (`Input::sceneChanged`).
class Director {
public:
    Director();
    ~Director();

    void pushScene(Scene* scene);
    /// Popping the last scene ends the game.
    void popScene();
    /// Replaces the top scene, or starts the stack.
    void replaceScene(Scene* scene);
    /// Replaces the whole stack.
    void replaceAllScenes(Scene* scene);
    /// Ends the game after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes every scene off stage and lets go of it, now.
    void clear();

    /// The top of the stack: where a dialog opened now belongs.
    Scene* runningScene() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    /// What the screen shows; it follows `runningScene` at the end of the frame.
    Scene* shownScene() const { return m_shown; }
    std::size_t sceneCount() const { return m_stack.size(); }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// While stopped, `step` runs only the tasks posted to the main thread.
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    /// One frame, as long as the clock has moved since the last: posted tasks, actions, timers, the change of scene,
    /// and the freeing of what nobody holds.
    void step();
    /// When a frame next has something to do, on the engine's clock: at the last frame's time while a node moves by
    /// itself, a task waits or a timer has just worked; else when the next timer is due; infinite when nothing will
    /// happen until something comes in.
    double nextWorkTime();
    /// Tells the next frame that the loop has waited since the last, with nothing to step: whatever steps now has only
    /// just begun, so nodes count at most one frame interval. Timers count all the time since they started.
    void resumeAfterWait() { m_resumed = true; }
    /// Fills the list with what the screen shows.
    void render(DrawList& list) const;
    Image snapshot() const;

    /// Called with each scene that the screen comes to show, after it has entered.
    void setOnSceneShown(std::function<void(Scene&)> listener) { m_onSceneShown = std::move(listener); }

private:
    void stepNodes(float seconds);
    /// Whether no node of the shown scene moves by itself.
    bool nodesRest();
    /// Notes whether a change of the stack is the player's own (`Input::sceneChanged`).
    void noteChange();
    void dropScenesAbove(std::size_t count);
    void showRunningScene();

    std::vector<RefPtr<Scene>> m_stack;
    std::vector<RefPtr<Scene>> m_dropped;
    RefPtr<Scene> m_shown;
    std::vector<RefPtr<Node>> m_stepping;
    std::function<void(Scene&)> m_onSceneShown;
    double m_lastFrameTime;
    float m_frameInterval = 1.f / 60;
    bool m_animating = true;
    bool m_ended = false;
    bool m_resumed = false;
    bool m_timersWorked = false;
    // What the changes of the stack since the screen last followed it answered.
    std::optional<double> m_changeAnswers;
    bool m_changeComesByItself = false;
};

inline Director& director() {
    return shared<Director>();
}

inline Scene* runningScene() {
    return director().runningScene();
}

} // namespace engine
