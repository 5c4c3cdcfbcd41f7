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
/// The other cards of the hand making room for the one that the player drags.
inline constexpr Time kDragMakeRoom{0.1f};
/// The glow round the hand when the player may move: each half of its pulse.
inline constexpr Time kHandGlowPulse{0.5f};
/// A meld laid on the table, and a card that the meld already held swelling and settling as the meld grows.
inline constexpr Time kPost{0.5f};
inline constexpr Time kMeldCardSwell{0.2f};
inline constexpr Time kMeldCardSettle{0.3f};
/// A pile's count swelling and settling, each half, as it changes.
inline constexpr Time kPileCountPop{0.15f};
/// The pile's count catches up once the flipped card has landed; the card crosses to the pool as it turns over.
inline constexpr Time kPileCountDelay{1.2f};
inline constexpr Time kPileHalfTurn{0.25f};
inline constexpr Time kPileFlight{2 * kPileHalfTurn.designed};
/// The glow that follows the player whose turn it is, and its corner flaring up as it comes.
inline constexpr Time kTurnLight{0.3f};
inline constexpr Time kTurnLightFlare{0.1f};
/// How long the table waits for the server's answer to a move, or to leaving, before it shows that it waits; and
/// each frame of the dots that show it.
inline constexpr Time kWaitingDots{0.5f};
inline constexpr Time kLeaveSpinner{2};
inline constexpr Time kWaitingDotsFrame{0.8f};
/// A step that shows nothing, or shows it at once, still holds the next this long.
inline constexpr Time kShortestStep{0.1f};
/// A new round clearing the table.
inline constexpr Time kRoundStart{0.3f};

/// The table's buttons coming in as the player sits down: those in the top corners slide, the others fade.
inline constexpr Time kEnterSlide{0.4f};
inline constexpr Time kEnter{0.5f};
/// A snapshot of a running round holds the next step this much longer than the table's coming in.
inline constexpr Time kRejoinRound{0.1f};
/// A seat filling and emptying, and the seats making room.
inline constexpr Time kSeatShow{0.5f};
inline constexpr Time kSeatHide{0.4f};
inline constexpr Time kSeatShift{0.25f};
/// Another player's card backs arriving or leaving, and their panel fading in as a round begins.
inline constexpr Time kCardBacks{0.3f};
inline constexpr Time kCardPanelShow{1};
/// A seat's score swelling and settling again, each half; the change rises from it, fading, as it settles.
inline constexpr Time kSeatScoreSwell{0.3f};
inline constexpr Time kSeatScoreChangeRise{0.7f};
/// A seat's ready or quick-start mark popping up and settling, or fading away.
inline constexpr Time kMarkPop{0.2f};
inline constexpr Time kMarkSettle{0.1f};
inline constexpr Time kMarkFade{0.2f};
/// The count-down ring fading as a turn ends.
inline constexpr Time kRingFade{0.2f};
/// A face on a seat coming in, how long a common one plays from then, and going.
inline constexpr Time kFaceIn{0.2f};
inline constexpr Time kCommonFacePlays{1.7f};
inline constexpr Time kFaceOut{0.2f};
/// A player going up a level: the light grows and fades; the badge grows, shrinks, bounces back and stays a moment.
inline constexpr Time kLevelLightGrow{0.5f};
inline constexpr Time kLevelLightFade{0.3f};
inline constexpr Time kLevelBadgeGrow{0.3f};
inline constexpr Time kLevelBadgeShrink{0.2f};
inline constexpr Time kLevelBadgeBounce{0.1f};
inline constexpr Time kLevelBadgeStay{0.2f};
/// A friend request's letter appearing and flying to its seat, and a gift flying to its seat.
inline constexpr Time kLetterShow{0.2f};
inline constexpr Time kLetterFlight{1};
inline constexpr Time kGiftFlight{1.1f};
/// The award cake dropping into its corner: each squash, the bounce up and the cake's growing meanwhile, the fall.
inline constexpr Time kAwardCakeBeat{0.125f};
inline constexpr Time kAwardCakeRise{0.2f};
inline constexpr Time kAwardCakeGrow{0.4f};
inline constexpr Time kAwardCakeFall{0.2f};

/// The classic table's tip: the bubble opens in two steps, its text fades in after both, and it stays a while.
inline constexpr Time kCardTipStep{0.2f};
inline constexpr Time kCardTipOpen{2 * kCardTipStep.designed};
inline constexpr Time kCardTipTextFade{0.2f};
inline constexpr Time kCardTipStay{1.5f};
/// The new-ways tip growing, and how long it stays.
inline constexpr Time kNewWaysTipGrow{0.25f};
inline constexpr Time kNewWaysTipStay{1};
/// The bubble that offers to switch a meld's pool cards, popping up.
inline constexpr Time kSwitchTipPop{0.2f};
/// A small card of a meld on the table growing as it is selected, or shrinking back.
inline constexpr Time kChosenCardPop{0.1f};
/// The chosen number dropping into its place and settling.
inline constexpr Time kChosenNumberDrop{0.2f};
inline constexpr Time kChosenNumberSettle{0.1f};
/// The suit chooser closing: its wheel shrinks, then the chooser fades.
inline constexpr Time kColorWheelShrink{0.2f};
inline constexpr Time kColorChooserFade{0.1f};

/// A knock, a knock with a special hand, and the bombs that may follow.
inline constexpr Time kKnock{3.5f};
inline constexpr Time kSpecialKnock{5.7f};
inline constexpr Time kBombs{3};
/// A drawn round: the banner, and the wait before the report; the banner grows in, then stays.
inline constexpr Time kBoringBanner{1.3f};
inline constexpr Time kBeforeReport{2.5f};
inline constexpr Time kBoringBannerGrow{1};
inline constexpr Time kBoringBannerStay{1.5f};
/// A new-ways round's end waits this long after the last discard has been shown.
inline constexpr Time kAfterLastDiscard{0.5f};
/// The report: its count-down starts once the report has come in; the detail page starts unfolding once the fold has
/// played, unfolds, and the pages fade over each other meanwhile; the summary comes back when the detail closes.
inline constexpr Time kReportCountDownStart{1.35f};
inline constexpr Time kReportUnfoldStart{0.576f};
inline constexpr Time kReportUnfold{0.3f};
inline constexpr Time kReportPageFade{0.2f};
inline constexpr Time kReportFoldBack{0.1f};

/// The new-ways deal as the tray plays it, and the hand taking no touch meanwhile; the other hands' backs gather,
/// then spread to their slots.
inline constexpr Time kTrayDeal{2.1f};
inline constexpr Time kTrayDealNoTouch{1.3f};
inline constexpr Time kBacksGather{0.125f};
inline constexpr Time kBacksSpread{0.25f};
/// A card of the new-ways hand raised or lowered, and a card taken into the hand, as a step.
inline constexpr Time kTraySelect{0.2f};
inline constexpr Time kTrayTake{0.4f};
/// Another player taking the discard pile's top card: it fades and shrinks as it flies, the back shows after it, and
/// the whole step.
inline constexpr Time kTakenCardFade{0.4f};
inline constexpr Time kTakenCardShrink{0.15f};
inline constexpr Time kTakenBackShow{0.15f};
inline constexpr Time kTakeFromPile{0.45f};
/// The new-ways discard pile shows only its newest card once this has passed.
inline constexpr Time kPileCover{0.4f};
/// The player's own discard going back into the hand when the server discarded another: the server's card follows
/// this long after the return, and the step lasts this much longer than the return.
inline constexpr Time kDiscardSwapGap{0.1f};
inline constexpr Time kDiscardSwap{0.4f};
/// The new-ways light on the table for the player's own turn, coming and going.
inline constexpr Time kOwnTurnLight{0.25f};
/// The new-ways hand regrouping after a knock, and waiting a little more before it takes touches again.
inline constexpr Time kKnockResort{0.25f};
inline constexpr Time kAfterKnockResort{0.25f};
/// The beat of the new-ways reveal: the cards gather, and each turns over in half a flip.
inline constexpr Time kRevealBeat{0.01777f};
inline constexpr Time kRevealGather{25 * kRevealBeat.designed};
inline constexpr Time kRevealHalfTurn{5 * kRevealBeat.designed};

/// The team score counting one point at a time, fading, and the total swelling and settling once reached, each half.
inline constexpr Time kScoreStep{0.05f};
inline constexpr Time kScoreFade{0.2f};
inline constexpr Time kScorePop{0.2f};
/// A player's round score showing and going.
inline constexpr Time kRoundScoreShow{0.2f};
inline constexpr Time kRoundScoreHide{0.1f};
/// A chat bubble and the chat panel popping up; a line too long for its bubble starts scrolling after a moment.
inline constexpr Time kChatPop{0.2f};
inline constexpr Time kChatScrollDelay{0.5f};
inline constexpr Time kChatPanelPop{0.1f};
/// How long a win stays open.
inline constexpr Time kWinOpen{2.4f};
/// One step of the first round's guide.
inline constexpr Time kTutorialStep{4};

/// Waits that count real seconds, the player's own or the line's; the factor leaves them alone.
/// How long a table waits for its room before it gives up, and for the player to read why it leaves.
inline constexpr float kRoomWaitSeconds = 16;
inline constexpr float kReadTipSeconds = 1.5f;
/// The report's count-down to leaving the table when nobody answers it.
inline constexpr int kReportSeconds = 20;
/// As the player's time runs low, the second warning follows the first after this, and the count-down after that.
inline constexpr float kSecondWarningSeconds = 0.1f;
inline constexpr float kCountdownSoundSeconds = 0.2f;
/// A chat line stays in its bubble this long after it has scrolled to its end; one that fits waits as long first.
inline constexpr float kChatReadSeconds = 1;
/// Long enough for a queued request to be written before the line closes.
inline constexpr float kSendSeconds = 0.1f;
/// The table lets the app settle this long after it comes back before it looks at the line.
inline constexpr float kForegroundSeconds = 0.3f;
/// Back within this long, the table returns to its seat at once; after a longer absence the seat may be gone, so the
/// API is asked first.
inline constexpr long kShortAbsenceSeconds = 60;

} // namespace tableTimes
