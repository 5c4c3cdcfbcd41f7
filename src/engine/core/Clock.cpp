/*
 * Reads either the machine's clocks or a time moved by hand, chosen at each call.
 */
#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

using namespace std::chrono;

double Clock::now() const {
    return m_stepped ? m_steppedNow.load() : duration<double>(steady_clock::now() - m_start).count();
}

std::int64_t Clock::wallMilliseconds() const {
    if (m_stepped)
        return std::llround((m_wallAtZero + m_steppedNow) * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::useSteppedTime(std::int64_t wallSeconds) {
    m_steppedNow = now();
    m_wallAtZero = static_cast<double>(wallSeconds) - m_steppedNow;
    // Set last: until then `now` reads the running clock, and no thread sees stepped time before
    // its values are there.
    m_stepped = true;
}

void Clock::advance(double seconds) {
    m_steppedNow += seconds;
}

} // namespace engine
