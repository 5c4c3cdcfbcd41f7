/*
 * Decides after each frame whether to sleep out the frame interval or to wait for an event or the
 * director's next work. The waker set here lets the scheduler end that wait by pushing an SDL
 * event.
 */
#include "engine/scene/FramePacer.h"

#include "engine/core/Clock.h"
#include "engine/core/Timers.h"
#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

FramePacer::FramePacer(Waits waits) : m_waits(std::move(waits)), m_due(engine::clock().now()) {}

void FramePacer::frameDone(bool showedNew) {
    // A late frame is not made up for: at an interval of 0.02 s, a frame due at 5.00 s and done at
    // 5.05 s makes the next due at 5.05 s.
    m_due = std::max(engine::clock().now(), m_due + director().frameInterval());
    // A frame that showed something new is followed by one more, which shows whether the screen has come to rest.
    if (!showedNew) {
        scheduler().expectWake();
        if (const double next = director().nextWorkTime(); next > m_due) {
            m_waits.wait(next);
            m_due = engine::clock().now();
            director().resumeAfterWait();
            return;
        }
    }
    m_waits.sleep(m_due);
}

WakeByEvent::WakeByEvent() {
    const Uint32 registered = SDL_RegisterEvents(1);
    // SDL returns the largest `Uint32` when it has no event types left.
    const Uint32 type = registered == static_cast<Uint32>(-1) ? Uint32{SDL_USEREVENT} : registered;
    scheduler().setWaker([type] {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    });
}

WakeByEvent::~WakeByEvent() {
    scheduler().setWaker({});
}

void waitForEvent(double seconds) {
    constexpr double kLongestTimeout = std::numeric_limits<int>::max() / 1000.;
    // Rounded up, so that 0.4 ms waits 1 ms instead of only polling. Times too long for an `int`
    // of milliseconds, infinity among them, become -1, which waits without limit.
    if (seconds > 0)
        SDL_WaitEventTimeout(nullptr, seconds < kLongestTimeout ? static_cast<int>(std::ceil(seconds * 1000)) : -1);
}

} // namespace engine
