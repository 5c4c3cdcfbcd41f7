/*
 * Passes each call on to the clients of those of the two proxies that exist at the moment.
 */
#include "net/socket/SocketStepping.h"

#include "net/socket/QB_APP_DCenter_Proxy.h"

#include <algorithm>

namespace {

std::vector<QB_APP_Game_Proxy*> existingProxies() {
    std::vector<QB_APP_Game_Proxy*> proxies{engine::sharedIfAny<QB_APP_DCenter_Proxy>(),
                                            engine::sharedIfAny<QB_APP_Game_Proxy>()};
    // Callers dereference every pointer, so an absent proxy must not stay in the list as null.
    std::erase(proxies, nullptr);
    return proxies;
}

} // namespace

void stepSockets() {
    for (QB_APP_Game_Proxy* proxy : existingProxies())
        proxy->client().step();
}

bool socketsAwaitServer() {
    return std::ranges::any_of(existingProxies(), [](auto* proxy) { return proxy->client().isAwaitingServer(); });
}

bool socketsHaveWork() {
    // Messages may still be queued in a proxy while its client has nothing to do.
    return std::ranges::any_of(existingProxies(),
                               [](auto* proxy) { return proxy->client().hasWork() || proxy->hasQueuedMessages(); });
}
