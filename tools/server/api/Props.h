#pragma once

#include "server/state/Player.h"

namespace server {

inline constexpr int kRandomChipCard = 3000;
inline constexpr int kInteractCard = 8000;

std::int64_t propCount(Player& player, std::int64_t cardId);
/// A negative count takes cards away.
void addProps(Player& player, std::int64_t cardId, std::int64_t count);
/// An entry of content/props.json, as the client reads it.
JsonText describeProp(const Json& kind, std::int64_t count);

} // namespace server
