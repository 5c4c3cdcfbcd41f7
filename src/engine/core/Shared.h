#pragma once

#include <atomic>
#include <mutex>

namespace engine {

namespace detail {
std::recursive_mutex& sharedMutex();
void destroyAtShutDown(void (*destroy)());
template <class T>
inline std::atomic<T*> sharedObject = nullptr;
} // namespace detail

/// The one T, or null when nothing has asked for it yet.
template <class T>
T* sharedIfAny() {
    return detail::sharedObject<T>.load();
}

/// Frees the one T; the next `shared<T>()` makes a new one.
template <class T>
void destroyShared() {
    delete detail::sharedObject<T>.exchange(nullptr);
}

/// The one T of the process, made on first use and kept until `shutDown`. Any thread.
template <class T>
T& shared() {
    if (T* object = sharedIfAny<T>())
        return *object;
    std::lock_guard lock(detail::sharedMutex());
    if (!sharedIfAny<T>()) {
        detail::sharedObject<T> = new T();
        detail::destroyAtShutDown(&destroyShared<T>);
    }
    return *sharedIfAny<T>();
}

/// Frees every shared object, newest first, so that the process can end cleanly or start the application again.
void shutDown();

} // namespace engine
