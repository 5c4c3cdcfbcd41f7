#pragma once

#include "engine/core/FileIo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <stdexcept>

/// The engine with no window, on a stepped clock, and a player's hands and eyes for it. What can't be done (a node that
/// is not there, a wait that runs out) throws. Its end shuts the engine down.
class Stage {
public:
    static constexpr float kFrame = 1.f / 60;
    /// The stepped clock starts at noon, UTC, on Monday 2 March 2026.
    static constexpr std::int64_t kStartTime = 1772452800;

    explicit Stage(engine::Size pixels = {1136, 640});
    virtual ~Stage();

    /// Replaces all scenes with an empty one, shows it, and lets it settle: what a test puts on it takes touches at
    /// once.
    engine::Scene* showEmptyScene();
    /// Adds the node to the running scene.
    template <class T>
    T* add(T* node, const engine::Placement& placement = {}) {
        return engine::runningScene()->add(node, placement);
    }

    /// One frame, after the other threads have done what they can.
    void step(float seconds = kFrame);
    /// Frames for that long.
    void run(float seconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition", float seconds = 10);
    /// Waits until the node is shown.
    engine::Node* waitFor(const std::string& path, float seconds = 10);
    void waitForText(const std::string& text, float seconds = 10);

    /// The topmost shown T that passes the test, or null.
    template <class T>
    T* topmost(const std::function<bool(T&)>& test = [](T&) { return true; }) const {
        return static_cast<T*>(topmostNode([&](engine::Node& node) {
            T* typed = dynamic_cast<T*>(&node);
            return typed && test(*typed);
        }));
    }
    /// The topmost shown node of that name, or null. "Panel/Text" is a "Text" somewhere below a "Panel".
    engine::Node* find(const std::string& path) const;
    template <class T = engine::Node>
    T& get(const std::string& path) const {
        if (T* node = dynamic_cast<T*>(find(path)))
            return *node;
        throw std::runtime_error("no fitting node \"" + path + "\" is shown");
    }
    /// The topmost shown sprite of that picture, or null.
    engine::Sprite* showing(const std::string& picture) const;
    /// Whether a shown label holds the text.
    bool showsText(const std::string& text) const;
    /// The texts of the shown labels, back to front.
    std::vector<std::string> texts() const;

    /// A real touch, so whatever lies over the node gets it. Like a player, it waits until a scene that has just come
    /// takes touches.
    void tap(const engine::Node* node);
    void tap(const std::string& path) { tap(&get(path)); }
    void tapAt(engine::Vec2 point);
    /// A touch that does not wait: a finger already on its way when the screen changed.
    void tapAtOnce(engine::Vec2 point);
    /// Waits as a player does, who sees a scene come before touching it (`engine::Input::kSceneSettleSeconds`).
    void waitUntilTouchable();
    /// Taps the topmost label that says just that.
    void tapText(const std::string& text);
    /// The finger rests before it lets go, unless it flicks.
    void drag(engine::Vec2 from, engine::Vec2 to, bool flick = false);
    void type(const std::string& text);
    void press(engine::Key key);
    /// Taps the field, types the text and presses Enter.
    void enter(const std::string& field, const std::string& text);
    void pressBack() { press(engine::Key::Back); }

    /// How long a player waits for a screen to answer a tap: a dialog opening or closing, a page turning.
    static constexpr float kAnswer = 0.5f;
    /// Taps (or presses Back), then lets the screen answer.
    void click(const engine::Node* node, float seconds = kAnswer) {
        tap(node);
        run(seconds);
    }
    void click(const std::string& path, float seconds = kAnswer) { click(&get(path), seconds); }
    void clickText(const std::string& text, float seconds = kAnswer) {
        tapText(text);
        run(seconds);
    }
    void goBack(float seconds = kAnswer) {
        pressBack();
        run(seconds);
    }

    engine::Image picture() const { return engine::director().snapshot(); }

protected:
    /// Returns when no other thread has work that the next frame should see.
    virtual void settle();
    virtual void advanceTime(float seconds);
    virtual void runFrame() { engine::director().step(); }
    /// Waits in real time, with the clock standing, running posted tasks meanwhile.
    static void awaitThreads(const std::function<bool()>& isBusy);
    void startEngine(std::int64_t wallSeconds);
    static void stopEngine();

private:
    engine::Node* topmostNode(const std::function<bool(engine::Node&)>& test) const;

    const engine::Size m_pixels;
    engine::TemporaryFolder m_dataFolder;
};
