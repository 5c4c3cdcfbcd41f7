#pragma once

#include "engine/scene/Director.h"

#include <chrono>
#include <thread>

/// Steps frames until the condition holds. False when it has not after ten seconds of real time.
template <class Condition>
[[nodiscard]] bool runUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::director().step();
        std::this_thread::yield();
    }
    return true;
}
