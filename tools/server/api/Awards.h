#pragma once

#include "server/api/Api.h"

namespace server {

class World;

// The free-chip awards of content/awards.json: the register award of a new player's first days, which count from the
// hour of the registration, and the login awards at intervals through each day and one sign-in a day, whose days end
// at midnight, UTC.

/// Which awards the player could claim now, as the client's red dots read them.
JsonText freeChipSummary(World& world, Player& player);
JsonText registerAwardInfo(World& world, Player& player);
JsonText loginAwardInfo(World& world, Player& player);
/// Signs the player in first when `signIn` is set and today has no sign-in yet.
JsonText signAwardInfo(World& world, Player& player, bool signIn);

void addAwardCalls(Api& api);

} // namespace server
