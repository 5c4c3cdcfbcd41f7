#pragma once

#include "engine/core/Events.h"
#include "engine/core/Timers.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

/// What the client holds at one moment, to see that it does not grow with time.
struct Footprint {
    std::size_t nodes = 0;
    std::size_t listeners = 0;
    std::size_t timers = 0;
    std::size_t bytes = 0;

    /// The running scene's nodes, the event listeners, the timers and the bytes allocated.
    static Footprint now() {
        Footprint footprint{.listeners = engine::events().listenerCount(), .timers = engine::scheduler().timerCount()};
        engine::runningScene()->forEachInTree([&](engine::Node&) { ++footprint.nodes; });
#if defined(__SANITIZE_ADDRESS__)
        footprint.bytes = __sanitizer_get_current_allocated_bytes();
#else
        footprint.bytes = mallinfo2().uordblks;
#endif
        return footprint;
    }

    std::string text() const {
        return fmt::format("{} nodes, {} listeners, {} timers, {:.1f} MiB", nodes, listeners, timers,
                           static_cast<double>(bytes) / (1 << 20));
    }
};
