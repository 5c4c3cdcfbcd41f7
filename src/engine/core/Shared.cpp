/*
 * Keeps the destroyers of shared objects in order of registration and runs them from the newest
 * back, freeing unheld counted objects before the first and after each.
 */
#include "engine/core/Shared.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

using Destroyer = void (*)();
std::vector<Destroyer> destroyers;

Destroyer takeNewest() {
    std::lock_guard lock(detail::sharedMutex());
    if (destroyers.empty())
        return nullptr;
    const Destroyer newest = destroyers.back();
    destroyers.pop_back();
    return newest;
}

} // namespace

std::recursive_mutex& detail::sharedMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::destroyAtShutDown(Destroyer destroy) {
    destroyers.push_back(destroy);
}

void shutDown() {
    Ref::freeUnreferenced();
    // Taken one at a time, so an object that a destructor makes anew is destroyed too.
    while (const Destroyer destroy = takeNewest()) {
        destroy();
        Ref::freeUnreferenced();
    }
}

} // namespace engine
