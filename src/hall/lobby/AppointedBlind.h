#pragma once

#include <cstdint>

/// Where an appointed blind is not set.
inline constexpr std::int64_t kNoAppointedBlind = -1;

/// Takes the player to a room of the blind `can` when it is set. Otherwise says why not: no such room any more when
/// `small` is not set either, or else too few chips, with the way to the store.
void goToAppointedBlind(std::int64_t can, std::int64_t small);
