#pragma once

/// How long the table's animations and pauses last, each said once.
namespace tableTimes {

/// Every time below is multiplied by this where it is used; a test may set it to play the table faster.
inline float factor = 1;

/// A time as the table was designed with, read in seconds at the current factor.
struct Time {
    float designed;

    operator float() const { return designed * factor; }
};

/// The player's own cards coming up one after another, then turning face up.
inline constexpr Time kDealInterval{0.15f};
inline constexpr Time kDealTurnUp{0.4f};
/// A card flying between the hand, the piles and the melds.
inline constexpr Time kCardFlight{0.3f};
inline constexpr Time kCardSlide{0.2f};
/// The player's own cards: one raised or lowered, the hand settling after a change, a card leaving it.
inline constexpr Time kHandSlide{0.1f};
inline constexpr Time kHandSettle{0.2f};
inline constexpr Time kHandLeave{0.2f};
/// A meld laid on the table.
inline constexpr Time kPost{0.5f};
/// The pile's count catches up once the flipped card has landed.
inline constexpr Time kPileCountDelay{1.2f};
inline constexpr Time kPileHalfTurn{0.25f};
/// The glow that follows the player whose turn it is.
inline constexpr Time kTurnLight{0.3f};
/// How long the table waits for the server's answer to a move before it shows that it waits.
inline constexpr Time kWaitingDots{0.5f};

/// The table's buttons coming in as the player sits down: those in the top corners slide, the others fade.
inline constexpr Time kEnterSlide{0.4f};
inline constexpr Time kEnter{0.5f};
/// A seat filling and emptying, and the seats making room.
inline constexpr Time kSeatShow{0.5f};
inline constexpr Time kSeatHide{0.4f};
inline constexpr Time kSeatShift{0.25f};
/// Another player's card backs arriving or leaving.
inline constexpr Time kCardBacks{0.3f};

/// A knock, a knock with a special hand, and the bombs that may follow.
inline constexpr Time kKnock{3.5f};
inline constexpr Time kSpecialKnock{5.7f};
inline constexpr Time kBombs{3};
/// A drawn round: the banner, and the wait before the report.
inline constexpr Time kBoringBanner{1.3f};
inline constexpr Time kBeforeReport{2.5f};
/// The report's detail page unfolding.
inline constexpr Time kReportUnfold{0.3f};

/// The new-ways hand regrouping after a knock.
inline constexpr Time kKnockResort{0.25f};
/// The beat of the new-ways reveal: the cards gather, and each turns over in half a flip.
inline constexpr Time kRevealBeat{0.01777f};
inline constexpr Time kRevealGather{25 * kRevealBeat.designed};
inline constexpr Time kRevealHalfTurn{5 * kRevealBeat.designed};

/// The team score counting one point at a time, and fading.
inline constexpr Time kScoreStep{0.05f};
inline constexpr Time kScoreFade{0.2f};
/// A player's round score showing and going.
inline constexpr Time kRoundScoreShow{0.2f};
inline constexpr Time kRoundScoreHide{0.1f};
/// A chat bubble and the chat panel popping up.
inline constexpr Time kChatPop{0.2f};
inline constexpr Time kChatPanelPop{0.1f};
/// How long a win stays open.
inline constexpr Time kWinOpen{2.4f};
/// One step of the first round's guide.
inline constexpr Time kTutorialStep{4};

/// Waits that count the player's own seconds; the factor leaves them alone.
/// How long a table waits for its room before it gives up, and for the player to read why it leaves.
inline constexpr float kRoomWaitSeconds = 16;
inline constexpr float kReadTipSeconds = 1.5f;
/// The report's count-down to leaving the table when nobody answers it.
inline constexpr int kReportSeconds = 20;

} // namespace tableTimes
