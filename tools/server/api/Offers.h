#pragma once

#include "server/state/Player.h"

namespace server {

class World;

/// Helps a player who can't afford the cheapest room, counting the bank: with chips a few times a day, and after that
/// with the notice that makes the client ask for the discounted offer.
void relieveIfBroke(World& world, Player& player);
/// Adds the two switches of the first-pay pack to an object.
JsonText& addFirstPaySwitches(JsonText& object, Player& player);

} // namespace server
