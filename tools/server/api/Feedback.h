#pragma once

#include "server/World.h"

namespace server {

/// How many answers to feedback the player has not fetched yet.
int unreadAnswers(const World& world, Player& player);

} // namespace server
