#pragma once

#include "engine/core/Shared.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// The one source of time. It follows the machine's clocks until a test takes it over. Any thread.
class Clock {
public:
    /// Seconds since some start; never jumps.
    double now() const;
    /// Milliseconds since the epoch.
    std::int64_t wallMilliseconds() const;
    /// Seconds since the epoch.
    std::int64_t wallSeconds() const { return wallMilliseconds() / 1000; }

    /// From now on time stands still, at the given wall time, except through `advance`.
    void useSteppedTime(std::int64_t wallSeconds);
    void advance(double seconds);
    bool isStepped() const { return m_stepped; }

private:
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<bool> m_stepped = false;
    std::atomic<double> m_steppedNow = 0;
    std::atomic<double> m_wallAtZero = 0;
};

/// Always written `engine::clock()`, since the C library has a `clock` too.
inline Clock& clock() {
    return shared<Clock>();
}

} // namespace engine
