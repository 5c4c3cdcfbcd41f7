#pragma once

#include "engine/core/Events.h"

// How other screens ask the lobby for a game.

inline constexpr engine::Event<> kPlayNowEvent{"EVENT_PLAYNOW"};
/// Carries the blind of the classic room to play in.
inline constexpr engine::Event<std::int64_t> kGotoSpecifyBlindEvent{"GOTO_SPECIFYBLIND_EVENT"};
