#pragma once

#include <cstdint>
#include <optional>

// Guards against flooding the table. They count whole seconds of the clock that never jumps.

/// Lets a chat line or a face pass every two seconds.
class MessageThrottle {
public:
    bool pass();

private:
    std::optional<std::int64_t> m_lastPassed;
};

/// Lets two props pass within five seconds of the first.
class PropThrottle {
public:
    bool pass();

private:
    int m_passed = 0;
    std::int64_t m_firstPassed = 0;
};
