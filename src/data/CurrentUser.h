#pragma once

#include <cstdint>

// What most code asks of the logged-in player, without the whole of its state (data/CurrentPlayerInfo.h), so that a
// change to that state recompiles only what uses it.

/// The screen that the player is on.
enum class USER_STATUS { Login, Hall, RoomList, Table };
enum class Activity_Flag : std::int32_t { None, New, Seen };
/// The server's numbers for a room's level and for its kind of game.
using ROOM_LEVEL = std::int32_t;
using GAME_TYPE = std::int32_t;

/// The logged-in player's id.
std::int32_t currentUserId();
USER_STATUS currentUserStatus();
