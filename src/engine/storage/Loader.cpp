/*
 * Runs work on a single thread and hands each completion back to the main thread. Both queues are
 * first in, first out and are filled together by run, so completions match their work by order
 * alone.
 */
#include "engine/storage/Loader.h"

#include "engine/core/Timers.h"
#include "engine/storage/Files.h"

#include <SDL_thread.h>

namespace engine {

Loader::Loader() {
    // Made first, so that they outlive the thread.
    scheduler();
    files();
    m_thread = std::thread([this] {
        serve();
        SDL_TLSCleanup(); // frees the text of a decoder's last error
    });
}

Loader::~Loader() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, or serve could miss the wake-up between its check and its sleep.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Loader::run(std::function<void()> work, std::function<void()> done) {
    m_completions.push_back(std::move(done));
    std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
    m_wake.notify_one();
}

void Loader::serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_work.empty(); });
        // Work still waiting is dropped.
        if (m_stopping)
            return;
        const auto work = std::move(m_work.front());
        m_work.pop_front();
        // Unlocked while working, so that run doesn't hold up the main thread.
        lock.unlock();
        work();
        runOnMainThread([this] { completeOldest(); });
        lock.lock();
    }
}

void Loader::completeOldest() {
    const auto done = std::move(m_completions.front());
    // Taken off before it runs, so isBusy no longer counts it when done asks.
    m_completions.pop_front();
    done();
}

} // namespace engine
