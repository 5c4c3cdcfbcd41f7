#pragma once

/// How long a player may think before the server moves for him; both ends of the line count the same seconds.
namespace turnTimes {
/// A classic turn.
inline constexpr float kTurnSeconds = 20;
/// A new-ways turn: take a card and discard one.
inline constexpr float kDiscardSeconds = 15;
/// A new-ways player deciding whether to knock.
inline constexpr float kKnockChoiceSeconds = 10;
} // namespace turnTimes
