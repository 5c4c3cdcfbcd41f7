/*
 * Runs the timers' tasks in order of due time, taking a stepped clock to each task's moment on the
 * way.
 */
#include "server/Agenda.h"

namespace server {

void Agenda::Timer::start(double delay, std::function<void()> task) {
    stop();
    m_key = {m_agenda.now() + delay, ++m_agenda.m_started};
    m_agenda.m_tasks[m_key] = std::move(task);
}

// With a stepped clock at 100, `advance(10)` runs a task due at 104 at 104, then moves the clock
// the remaining 6.
void Agenda::advance(double seconds) {
    const double end = now() + seconds;
    runUntil(end);
    m_clock.advance(end - now());
}

void Agenda::runUntil(double end) {
    constexpr double kRoundingSlack = 1e-6;
    while (!m_tasks.empty() && m_tasks.begin()->first.first <= end + kRoundingSlack) {
        // The task leaves the map before it runs, so it can start its own timer again without
        // destroying itself.
        const auto task = m_tasks.extract(m_tasks.begin());
        if (m_clock.isStepped())
            m_clock.advance(std::max(0.0, task.key().first - now()));
        task.mapped()();
    }
}

std::optional<double> Agenda::secondsToNextTask() const {
    if (m_tasks.empty() || m_clock.isStepped())
        return std::nullopt;
    return std::max(0.0, m_tasks.begin()->first.first - now());
}

} // namespace server
