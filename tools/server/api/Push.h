#pragma once

#include <string>

namespace server {

/// Where a push service would reach the player: the registration of the device that logged in last. Nothing is ever
/// pushed.
struct PushRegistration {
    static constexpr auto kName = "pushRegistration";

    std::string id;

    static void fields(auto& m, auto& io) { io("id", m.id); }
};

} // namespace server
