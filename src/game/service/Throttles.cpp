/*
 * Both throttles leave their state alone when they refuse, so trying again does not lengthen the
 * wait.
 */
#include "game/service/Throttles.h"

#include "engine/core/Clock.h"

namespace {

std::int64_t wholeSeconds() {
    return static_cast<std::int64_t>(engine::clock().now());
}

} // namespace

bool MessageThrottle::pass() {
    if (m_lastPassed && wholeSeconds() - *m_lastPassed < kSecondsPerMessage)
        return false;
    m_lastPassed = wholeSeconds();
    return true;
}

bool PropThrottle::pass() {
    // Props at 100 s and 103 s pass, one at 104 s is refused, and one at 105 s opens a new window.
    if (m_passed == kPropsPerWindow) {
        if (wholeSeconds() - m_firstPassed < kWindowSeconds)
            return false;
        m_passed = 0;
    }
    if (m_passed++ == 0)
        m_firstPassed = wholeSeconds();
    return true;
}
