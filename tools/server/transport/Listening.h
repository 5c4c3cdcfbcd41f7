#pragma once

#include <event2/event.h>
#include <event2/listener.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace server {

/// Owns an object of libevent, which `Free` frees.
template <class Object, void (*Free)(Object*)>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Free), Free>>;

using Listener = Owned<evconnlistener, evconnlistener_free>;

inline timeval timevalOf(double seconds) {
    const auto microseconds = static_cast<long>(std::ceil(seconds * 1e6));
    return {microseconds / 1'000'000, microseconds % 1'000'000};
}

/// Listens on loopback, and sets a port of 0 to the one it got. Throws when the port is taken.
Listener listenOn(event_base& loop, std::uint16_t& port);

} // namespace server
