#pragma once

#include <cstdint>
#include <optional>

// Guards against flooding the table. They count whole seconds of the clock that never jumps.

/// Lets a chat line or a face pass every so many seconds.
class MessageThrottle {
public:
    static constexpr int kSecondsPerMessage = 2;

    bool pass();

private:
    std::optional<std::int64_t> m_lastPassed;
};

/// Lets so many props pass within the seconds of a window that the first opens.
class PropThrottle {
public:
    static constexpr int kPropsPerWindow = 2;
    static constexpr int kWindowSeconds = 5;

    bool pass();

private:
    int m_passed = 0;
    std::int64_t m_firstPassed = 0;
};
