#pragma once

#include "engine/core/Timers.h"

#include <deque>

/// Shows the table's events one at a time, in order. Each step returns the seconds that its animation needs.
class StepQueue {
public:
    using Step = std::function<float()>;

    /// Runs the step at once unless others are ahead of it.
    void add(Step step);
    /// Drops the waiting steps, and no longer waits for the running one.
    void clear();
    bool isIdle() const { return !m_busy && m_waiting.empty(); }

private:
    void runNext();

    bool m_busy = false;
    std::deque<Step> m_waiting;
    engine::Timers m_timers;
};
