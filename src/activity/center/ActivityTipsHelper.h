#pragma once

#include <cstdint>
#include <deque>
#include <string>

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

private:
    std::deque<ActivityTipsData> m_tips;
    bool m_busy = false;
};
