/*
 * Drives the program from launch to shutdown on the calling thread. Each turn of the loop hands
 * the queued SDL events to the input, the display, the director or the application, then steps the
 * director, draws what it shows, and leaves the waiting to the pacer. Mouse positions become
 * points before the input sees them. The loop ends once the director has ended, whether the window
 * was closed or the game ended itself.
 */
#include "engine/scene/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "engine/scene/FramePacer.h"
#include "engine/scene/Input.h"

#include <SDL.h>

#include <thread>

namespace engine {
namespace {

// A key that isn't in the table gives nothing, and `onKey` then ignores it. Return and the
// keypad's Enter give the same key.
std::optional<Key> keyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_ESCAPE, Key::Back},   {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},      {SDLK_BACKSPACE, Key::Backspace}};
    const auto found = kKeys.find(code);
    return found == kKeys.end() ? std::nullopt : std::optional(found->second);
}

// Negative once `until` has passed, which makes both ways of waiting return at once.
std::chrono::duration<double> secondsUntil(double until) {
    return std::chrono::duration<double>(until - engine::clock().now());
}

class MainLoop {
public:
    explicit MainLoop(Application& application) : m_application(application) {}

    void run() {
        // Lives exactly as long as the loop, so that a wake from another thread can end the
        // pacer's wait.
        const WakeByEvent wakes;
        FramePacer pacer({.sleep = [](double until) { std::this_thread::sleep_for(secondsUntil(until)); },
                          .wait = [](double until) { waitForEvent(secondsUntil(until).count()); }});
        while (!director().hasEnded()) {
            // The queue is emptied before the step, so that the frame acts on all the input there
            // is. The event that ended a wait is still in the queue and is taken here.
            for (SDL_Event event; SDL_PollEvent(&event);)
                handle(event);
            director().step();
            bool showedNew = false;
            // While the window is minimized the game still steps but draws nothing, so the frame
            // counts as showing nothing new and the pacer may wait. No scene is shown before the
            // first step has entered one.
            if (!m_inBackground && director().shownScene()) {
                director().render(m_frame);
                showedNew = display().present(m_frame);
            }
            pacer.frameDone(showedNew);
        }
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            return director().end();
        case SDL_WINDOWEVENT:
            return onWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return onButton(event.button);
        case SDL_MOUSEMOTION:
            // Without the left button held the mouse only hovers, and there is no touch to move.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input().touchMoved(display().toPoints(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL:
            return input().wheel(display().toPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return onKey(event.key);
        case SDL_TEXTINPUT:
            return input().textTyped(event.text.text);
        }
    }

    void onButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT)
            return;
        const Vec2 location = display().toPoints(event.x, event.y);
        // A release counts wherever it happens, so that a touch that began inside can end outside;
        // only a press must lie within the visible area.
        if (event.state == SDL_RELEASED)
            input().touchEnded(location);
        else if (Rect({}, visibleSize()).contains(location))
            input().touchBegan(location);
    }

    void onKey(const SDL_KeyboardEvent& event) {
        const bool pressed = event.state == SDL_PRESSED;
        if (pressed && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
            // SDL allocates the clipboard's text, and the caller must free it with `SDL_free`.
            const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
            input().textTyped(text.get());
        } else if (const auto key = keyOf(event.keysym.sym)) {
            pressed ? input().keyPressed(*key) : input().keyReleased(*key);
        }
    }

    void onWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            input().touchCancelled();
            // The old value decides, so the application hears of each passage once: a second
            // minimize in a row calls nothing.
            if (!std::exchange(m_inBackground, true))
                m_application.enterBackground();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (std::exchange(m_inBackground, false))
                m_application.enterForeground();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return display().windowChanged();
        }
    }

    Application& m_application;
    DrawList m_frame;
    bool m_inBackground = false;
};

} // namespace

bool runMainLoop(Application& application) {
    director();
    audio().openDevice();
    const bool launched = application.launch();
    if (launched)
        MainLoop(application).run();
    // Also runs after a failed launch, which may have pushed scenes already. They leave the stage
    // here, before the caller goes on.
    director().clear();
    return launched;
}

} // namespace engine
