#pragma once

#include "server/state/Player.h"

namespace server {

class World;

/// Gives the player a copy of a gift of content/gifts.json and puts it on display. Returns the copy's row, or 0 when
/// there is no such gift.
std::int64_t giveGift(World& world, Player& player, std::int64_t giftId);

} // namespace server
