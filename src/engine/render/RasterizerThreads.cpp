#include "engine/render/RasterizerThreads.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

namespace engine {

// Measured under the software driver at 1136x640 and 2272x1280, with 1 to 15 threads on 15 processors: fewer threads
// make the moving screens cheaper, since fewer wake for each frame, but they draw a whole frame (a scene change, a
// dialog that opens) several times slower, at 2 threads by 5 ms and more at 1136x640 and by 30 ms and more at
// 2272x1280. So at every size the threads stay as many as the driver would start.
std::optional<int> rasterizerThreadsFor(const char* usersSetting, int processors) {
    if (usersSetting)
        return {};
    return processors > 1 ? processors : 0;
}

RasterizerThreads::RasterizerThreads() {
    const char* const usersSetting = std::getenv(kRasterizerThreadsVariable);
    if (const std::optional<int> threads =
            rasterizerThreadsFor(usersSetting, static_cast<int>(std::thread::hardware_concurrency()))) {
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
