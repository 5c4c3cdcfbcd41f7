#pragma once

#include "engine/core/Shared.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

namespace engine {

/// The loading thread. Work is done there in the order given, and each completion then runs on the main thread.
class Loader {
public:
    Loader();
    ~Loader();

    /// `work` must touch no counted object; `done` may.
    void run(std::function<void()> work, std::function<void()> done);
    /// Whether a completion is still to come.
    bool isBusy() const { return !m_completions.empty(); }

private:
    void serve();
    void completeOldest();

    std::deque<std::function<void()>> m_completions; // main thread only
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_work;
    bool m_stopping = false;
    std::thread m_thread;
};

inline Loader& loader() {
    return shared<Loader>();
}

} // namespace engine
