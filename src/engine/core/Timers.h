#pragma once

#include "engine/core/Shared.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct Timer;
}

/// An object's timers, by key. Make it a member and they end with the object. Scheduling a live key replaces that
/// timer, except the empty key, which is always a new one. A delay or interval of 0 means the next frame. Main thread
/// only.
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
    /// Passes the seconds since the last frame.
    void eachFrame(std::string key, std::function<void(float)> callback);

    void cancel(std::string_view key);
    void cancelAll();
    bool isScheduled(std::string_view key) const;

    /// Time does not pass for paused timers.
    void setPaused(bool paused) { m_paused = paused; }

private:
    friend class Scheduler;

    void add(std::string key, float delay, float interval, int repeats, std::function<void(float)> callback);

    std::vector<std::shared_ptr<detail::Timer>> m_timers;
    bool m_paused = false;
};

/// Runs all timers, in the order of their scheduling, and the tasks that other threads hand to the main thread.
class Scheduler {
public:
    ~Scheduler();

    void update(float seconds);

    /// Queues a task for the main thread; it runs in the background too. Any thread.
    void post(std::function<void()> task);
    /// Runs the tasks queued so far.
    void runPosted();

    /// For timers that belong to no object.
    Timers& timers() { return m_ownTimers; }
    std::size_t timerCount() const { return m_timers.size(); }

private:
    friend class Timers;

    std::vector<std::shared_ptr<detail::Timer>> m_timers;
    Timers m_ownTimers;
    mutable std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

inline Scheduler& scheduler() {
    return shared<Scheduler>();
}

inline void runOnMainThread(std::function<void()> task) {
    scheduler().post(std::move(task));
}

} // namespace engine
