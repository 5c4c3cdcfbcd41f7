#pragma once

#include <optional>
#include <string>

namespace engine {

/// The variable by which the software GL driver takes the number of threads it rasterizes with. Hardware drivers
/// ignore it.
inline constexpr const char* kRasterizerThreadsVariable = "LP_NUM_THREADS";

/// The rasterizer threads to draw with, or none where the user has set the variable, to anything at all, and so chose
/// for themselves. Never more than the driver's own default: a thread for each of the processors, none with one.
std::optional<int> rasterizerThreadsFor(const char* usersSetting, int processors);

/// While it lives, the variable says the threads to draw with, unless the user set it; then it is as before, so that
/// programs that the game starts inherit the user's environment. The driver reads it once, as the first context is
/// made.
class RasterizerThreads {
public:
    RasterizerThreads();
    ~RasterizerThreads();
    RasterizerThreads(const RasterizerThreads&) = delete;
    RasterizerThreads& operator=(const RasterizerThreads&) = delete;

    /// What the variable said while this lived, such as "2", with "(the user's)" after a setting of the user's.
    const std::string& inForce() const { return m_inForce; }

private:
    bool m_ours = false;
    std::string m_inForce;
};

} // namespace engine
