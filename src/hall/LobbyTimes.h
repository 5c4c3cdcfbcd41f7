#pragma once

/// How long the lobby's own animations last, each said once.
namespace lobbyTimes {

/// The store's discount tag starts bobbing this long after the lobby comes in, and each half of a bob.
inline constexpr float kTagBobDelaySeconds = 1;
inline constexpr float kTagBobSeconds = 0.65f;
/// An offer's icon takes no second tap for this long.
inline constexpr float kIconRestSeconds = 1;

/// The wheel speeds up through one whole turn and slows down to its sector; then the prize's sector blinks.
inline constexpr float kWheelSpeedUpSeconds = 2;
inline constexpr float kWheelSlowDownSeconds = 6;
inline constexpr float kPrizeBlinkSeconds = 1.5f;
/// The wheel's ticker of winners: the first page stays this long, each next one this long, and a page slides over.
inline constexpr float kTickerFirstPageSeconds = 3;
inline constexpr float kTickerPageSeconds = 5;
inline constexpr float kTickerSlideSeconds = 0.2f;

} // namespace lobbyTimes
