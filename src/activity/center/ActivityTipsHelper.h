#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Timers.h"

#include <cstdint>
#include <deque>
#include <string>

namespace engine {
class Node;
}

/// A tip waiting to be shown.
struct ActivityTipsData {
    std::string text;
    std::int32_t count = 0;
    std::int32_t target = 0;
};

/// Slides strips that tell how far an activity has come down from the top of the screen, one after the other.
class ActivityTipsHelper {
public:
    static ActivityTipsHelper& getInstance();

    void makeTips(const std::string& text, std::int32_t count, std::int32_t target);
    /// Shows the next tip, or goes idle.
    void checkTips();
    /// Drops the tip on screen and those waiting: they were the last session's.
    void clear();

    /// The tip on screen comes first.
    const std::deque<ActivityTipsData>& tips() const { return m_tips; }
    bool isBusy() const { return m_busy; }

private:
    void endTip();

    std::deque<ActivityTipsData> m_tips;
    bool m_busy = false;
    engine::RefPtr<engine::Node> m_strip;
    /// The end of a tip goes by the clock rather than by the strip's actions, which stop for good when the strip's
    /// scene is replaced.
    engine::Timers m_timers;
};
