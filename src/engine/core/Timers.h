#pragma once

#include "engine/core/Shared.h"

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct Timer;
}

/// An object's timers, by key. Make it a member and they end with the object. Scheduling a live key replaces that
/// timer, except the empty key, which is always a new one. A delay or interval of 0 means the next frame. A timer's
/// work answers the input that its starter answered (`inputBeingAnswered`). Main thread only.
class Timers {
public:
    using Callback = std::function<void()>;

    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    void once(std::string key, float delay, Callback callback);
    void once(float delay, Callback callback) { once({}, delay, std::move(callback)); }
    /// Runs first after `interval`, and on until cancelled.
    void every(std::string key, float interval, Callback callback);
    /// Runs first after `delay` and then `repeats` more times; for ever when that is negative.
    void repeat(std::string key, float delay, float interval, int repeats, Callback callback);
    /// Passes the seconds since the last frame. While `isIdle` says so, the timer has nothing to do and the main loop
    /// may wait rather than run frames for it; whoever gives it work from another thread then calls `Scheduler::wake`.
    void eachFrame(std::string key, std::function<void(float)> callback, std::function<bool()> isIdle = {});

    void cancel(std::string_view key);
    void cancelAll();
    bool isScheduled(std::string_view key) const;

    /// Time does not pass for paused timers.
    void setPaused(bool paused) { m_paused = paused; }

private:
    friend class Scheduler;

    void add(std::string key, float delay, float interval, int repeats, std::function<void(float)> callback,
             std::function<bool()> isIdle = {});

    std::vector<std::shared_ptr<detail::Timer>> m_timers;
    bool m_paused = false;
};

/// Runs all timers, in the order of their scheduling, and the tasks that other threads hand to the main thread.
class Scheduler {
public:
    ~Scheduler();

    /// Counts the seconds since the last update, and returns whether a timer ran that had work: any but a frame timer
    /// that was idle. Given the engine's time of the frame, a timer that started since the last update counts only
    /// from its start: one that a touch or a reply starts after a long wait runs its whole delay.
    bool update(float seconds, double now = std::numeric_limits<double>::infinity());
    /// While a frame runs, what starts in it starts at the frame's time; between frames, at the clock's.
    void setFrameTime(std::optional<double> now) { m_frameTime = now; }
    /// The seconds from the last update until a timer is due, 0 while a frame timer has work; infinite when none is.
    double secondsUntilDue() const;

    /// Queues a task for the main thread and wakes it; the task runs in the background too, and answers the input that
    /// its poster answered. Any thread.
    void post(std::function<void()> task);
    /// Runs the tasks queued so far.
    void runPosted();
    bool hasPosted() const;

    /// Wakes the main loop if it waits, after work was queued for it where it looks. Any thread.
    void wake();
    /// How the main loop is woken while it waits; empty when no loop waits. It is called on the waking thread.
    void setWaker(std::function<void()> waker);
    /// The main loop calls this before it looks for work and then waits: a wake that comes after the look is sent, one
    /// that came before has left its work to be seen.
    void expectWake() { m_wakeSent = false; }

    /// For timers that belong to no object.
    Timers& timers() { return m_ownTimers; }
    std::size_t timerCount() const { return m_timers.size(); }

private:
    friend class Timers;

    double startTime() const;

    std::vector<std::shared_ptr<detail::Timer>> m_timers;
    std::optional<double> m_frameTime;
    Timers m_ownTimers;
    struct Posted {
        std::function<void()> task;
        std::optional<double> answeredInput; // see `inputBeingAnswered`
    };

    mutable std::mutex m_postedMutex;
    std::vector<Posted> m_posted;
    // One wake is sent until the loop looks again, so that a burst of posts does not fill the loop's queue of events.
    std::atomic<bool> m_wakeSent = false;
    std::mutex m_wakerMutex;
    std::function<void()> m_waker;
};

inline Scheduler& scheduler() {
    return shared<Scheduler>();
}

inline void runOnMainThread(std::function<void()> task) {
    scheduler().post(std::move(task));
}

} // namespace engine
