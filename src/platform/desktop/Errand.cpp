/*
 * Runs work on a detached thread after a delay and posts its result to the main thread. The thread
 * shares the state, which therefore outlives the errand.
 */
#include "platform/desktop/Errand.h"

#include "engine/core/Timers.h"

#include <condition_variable>
#include <thread>

namespace platform {

struct Errand::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool calledOff = false;
    bool done = false; // main thread only
};

Errand::Errand(int delaySeconds, std::function<Result()> work) : m_state(std::make_shared<State>()) {
    std::thread([state = m_state, delaySeconds, work = std::move(work)] {
        std::unique_lock lock(state->mutex);
        // The predicate also catches a call-off that came before the wait began.
        if (state->wake.wait_for(lock, std::chrono::seconds(delaySeconds), [&] { return state->calledOff; }))
            return;
        // Unlocked during the work, or the destructor would block until it ended.
        lock.unlock();
        const Result result = work();
        lock.lock();
        if (state->calledOff)
            return;
        engine::runOnMainThread([state, result] {
            state->done = true;
            // Checked again, as the errand may be dropped while this task is queued.
            if (result && !state->calledOff)
                result();
        });
    }).detach();
}

Errand::~Errand() {
    std::lock_guard lock(m_state->mutex);
    m_state->calledOff = true;
    m_state->wake.notify_one();
}

bool Errand::isDone() const {
    return m_state->done;
}

} // namespace platform
