#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Work that may block, on a thread of its own. Dropping the errand calls it off without waiting for it.
class Errand {
public:
    /// What the work leaves for the main thread; may be empty.
    using Result = std::function<void()>;

    /// The delay is in real time, so that it passes in the background too. `work` must own all that it touches.
    Errand(int delaySeconds, std::function<Result()> work);
    Errand(const Errand&) = delete;
    Errand& operator=(const Errand&) = delete;
    ~Errand();

    bool isDone() const;

private:
    struct State;

    std::shared_ptr<State> m_state;
};

} // namespace platform
