#include "engine/render/RasterizerThreads.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// Measured under the software driver: fewer threads make every moving screen cheaper, and whole frames no slower,
// until the window is so large that a whole frame needs more of them.
constexpr int kThreads = 2;
constexpr int kThreadsForLargeWindows = 4;
constexpr float kLargeWindowPixels = 1600 * 900;

} // namespace

std::optional<int> rasterizerThreadsFor(const char* usersSetting, Size windowPixels, int processors) {
    if (usersSetting)
        return {};
    const int driversOwn = processors > 1 ? processors : 0;
    return std::min(windowPixels.width * windowPixels.height > kLargeWindowPixels ? kThreadsForLargeWindows : kThreads,
                    driversOwn);
}

RasterizerThreads::RasterizerThreads(Size windowPixels) {
    const char* const usersSetting = std::getenv(kRasterizerThreadsVariable);
    if (const std::optional<int> threads =
            rasterizerThreadsFor(usersSetting, windowPixels, static_cast<int>(std::thread::hardware_concurrency()))) {
        m_inForce = std::to_string(*threads);
        setenv(kRasterizerThreadsVariable, m_inForce.c_str(), 1);
        m_ours = true;
    } else {
        m_inForce = fmt::format("{} (the user's)", usersSetting);
    }
}

RasterizerThreads::~RasterizerThreads() {
    if (m_ours)
        unsetenv(kRasterizerThreadsVariable);
}

} // namespace engine
