#pragma once

#include <functional>

namespace engine {

/// Keeps the main loop to the frame interval while anything steps or a frame shows something new. On a still screen
/// it runs no frames at all until input or a window event comes, another thread wakes the main thread
/// (`Scheduler::wake`), or a timer is due.
class FramePacer {
public:
    /// How time passes between frames. Both return at `until`, on the engine's clock, at the latest; `wait` also
    /// returns as soon as input or a window event is there or another thread has woken the main thread.
    struct Waits {
        std::function<void(double until)> sleep;
        std::function<void(double until)> wait;
    };

    explicit FramePacer(Waits waits);

    /// After each frame, with whether it showed anything new. Returns when the next frame is due.
    void frameDone(bool showedNew);

private:
    Waits m_waits;
    double m_due;
};

/// While it lives, `Scheduler::wake` from any thread puts an event in SDL's queue, which ends `waitForEvent`.
class WakeByEvent {
public:
    WakeByEvent();
    ~WakeByEvent();
    WakeByEvent(const WakeByEvent&) = delete;
    WakeByEvent& operator=(const WakeByEvent&) = delete;
};

/// Returns once an event is in SDL's queue, and leaves it there, or after that many seconds; infinite is allowed.
void waitForEvent(double seconds);

} // namespace engine
