#pragma once

#include "engine/core/Clock.h"

#include <functional>
#include <map>
#include <optional>

namespace server {

/// The server's own clock, and what is to happen when.
class Agenda {
public:
    /// One pending task at most; it is called off when the timer is started again or dies.
    class Timer {
    public:
        explicit Timer(Agenda& agenda) : m_agenda(agenda) {}
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;
        ~Timer() { stop(); }

        void start(double delay, std::function<void()> task);
        void stop() { m_agenda.m_tasks.erase(m_key); }
        bool isRunning() const { return m_agenda.m_tasks.contains(m_key); }

    private:
        Agenda& m_agenda;
        std::pair<double, std::uint64_t> m_key;
    };

    static constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

    double now() const { return m_clock.now(); }
    /// Seconds since the epoch.
    std::int64_t wallSeconds() const { return m_clock.wallSeconds(); }
    /// Days since the epoch; each ends at midnight, UTC.
    std::int64_t today() const { return wallSeconds() / kSecondsPerDay; }

    /// Stops the clock at this date; from then on it moves only through `advance`. Pending tasks keep their delays.
    void setTime(std::int64_t wallSeconds) { m_clock.useSteppedTime(wallSeconds); }
    /// Runs each task that falls due on the way at its own moment.
    void advance(double seconds);
    void runDue() { runUntil(now()); }
    /// Nothing when no task will fall due by itself.
    std::optional<double> secondsToNextTask() const;

private:
    void runUntil(double end);

    engine::Clock m_clock;
    /// By due time, then by order of starting.
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> m_tasks;
    std::uint64_t m_started = 0;
};

} // namespace server
