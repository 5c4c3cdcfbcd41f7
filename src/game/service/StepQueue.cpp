/*
 * Starts each step once the seconds returned by the one before have passed on a timer.
 */
#include "game/service/StepQueue.h"

void StepQueue::add(Step step) {
    m_waiting.push_back(std::move(step));
    if (!m_busy)
        runNext();
}

void StepQueue::clear() {
    m_waiting.clear();
    m_busy = false;
    m_timers.cancelAll();
}

void StepQueue::runNext() {
    m_busy = !m_waiting.empty();
    if (!m_busy)
        return;
    // Taken off the queue before it runs, so a step may itself call add() or clear().
    const Step step = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_timers.once("m_releaseSingleThreadMutex", step(), [this] { runNext(); });
}
