#pragma once

/// How long the lobby's own animations and pauses last, each said once. Waits that show nothing stay with what waits:
/// the friends dialog's for a deletion's answer, and the purchase's for the app to come back before it tells the
/// payment's verdict.
namespace lobbyTimes {

/// The lobby coming in: it fades in and takes touches again a little after; its centre buttons grow back, the bottom
/// panel rises past its place and settles, the logo slides in, and the icons of the top row fan out and settle.
inline constexpr float kLobbyFadeInSeconds = 0.2f;
inline constexpr float kLobbyEnterRestSeconds = 0.3f;
inline constexpr float kCenterButtonsGrowSeconds = 0.2f;
inline constexpr float kBottomPanelRiseSeconds = 0.2f;
inline constexpr float kBottomPanelSettleSeconds = 0.2f;
inline constexpr float kLogoSlideSeconds = 0.3f;
inline constexpr float kTopRowFanOutSeconds = 0.3f;
inline constexpr float kTopRowSettleSeconds = 0.2f;
/// The lobby going: the top and centre panels slide off, the centre fading; the bottom panel swells, then drops.
inline constexpr float kLobbyExitSeconds = 0.25f;
inline constexpr float kBottomPanelSwellSeconds = 0.1f;
inline constexpr float kBottomPanelDropSeconds = 0.15f;
/// A lobby part fading in after its delay.
inline constexpr float kPartFadeInSeconds = 0.7f;
/// One step of the lobby's guide.
inline constexpr float kGuideStepSeconds = 4;

/// The store's discount tag starts bobbing this long after the lobby comes in, and each half of a bob.
inline constexpr float kTagBobDelaySeconds = 1;
inline constexpr float kTagBobSeconds = 0.65f;
/// An offer's icon takes no second tap for this long.
inline constexpr float kIconRestSeconds = 1;
/// The bankrupt's pay button takes no second tap for this long.
inline constexpr float kPayButtonRestSeconds = 2;
/// A recharge gift swelling, then flying to the player while it fades.
inline constexpr float kRechargeGiftSwellSeconds = 0.3f;
inline constexpr float kRechargeGiftFlightSeconds = 0.6f;

/// The wheel speeds up through one whole turn and slows down to its sector; then the prize's sector blinks.
inline constexpr float kWheelSpeedUpSeconds = 2;
inline constexpr float kWheelSlowDownSeconds = 6;
inline constexpr float kPrizeBlinkSeconds = 1.5f;
/// The wheel's ticker of winners: the first page stays this long, each next one this long, and a page slides over.
inline constexpr float kTickerFirstPageSeconds = 3;
inline constexpr float kTickerPageSeconds = 5;
inline constexpr float kTickerSlideSeconds = 0.2f;

/// A row of a list with a delete mode: its content slides aside, and its delete button fades in after a moment. Leaving
/// delete mode, the button fades out while the content waits a moment, then slides back.
inline constexpr float kDeleteSlideAsideSeconds = 0.3f;
inline constexpr float kDeleteButtonDelaySeconds = 0.2f;
inline constexpr float kDeleteButtonFadeInSeconds = 0.3f;
inline constexpr float kDeleteButtonFadeOutSeconds = 0.2f;
inline constexpr float kDeleteSlideBackDelaySeconds = 0.2f;
inline constexpr float kDeleteSlideBackSeconds = 0.2f;
/// The friends dialog asks for its friends and its messages this long after it opens.
inline constexpr float kFriendsRequestDelaySeconds = 0.2f;
/// A loading spinner's whole turn.
inline constexpr float kSpinnerTurnSeconds = 3;
/// A list scrolling back to its start or on to its end.
inline constexpr float kListScrollSeconds = 0.1f;
/// The settings' help opens this long after its tap.
inline constexpr float kHelpDelaySeconds = 0.2f;

/// The store: a tab group unfolding or folding, a prop's row unfolding and the others folding meanwhile, or the tapped
/// one folding again, and its description fading in.
inline constexpr float kTabGroupResizeSeconds = 0.2f;
inline constexpr float kPropUnfoldSeconds = 0.4f;
inline constexpr float kPropFoldBackSeconds = 0.2f;
inline constexpr float kPropDescriptionFadeSeconds = 0.1f;
/// The gift store fading and shrinking as it closes.
inline constexpr float kGiftStoreCloseSeconds = 0.1f;
/// Chips falling on an award from a message.
inline constexpr float kAwardCoinsSeconds = 2;

} // namespace lobbyTimes
