#pragma once

#include "server/World.h"

namespace server {

/// Where a player is, as the client's records tell it.
struct Whereabouts {
    enum Status { kOffline, kInLobby, kSeated, kPlaying };

    int status = kOffline;
    int roomId = 0;
    std::int64_t blind = 0;
    std::string gameHost;
};

Whereabouts whereaboutsOf(World& world, const Player& player);

/// What a player learns about themselves.
JsonText ownProfile(World& world, const Player& player);
/// What the viewer learns about another player, under one-letter keys.
JsonText publicProfile(World& world, const Player& player, const Player& viewer);

} // namespace server
