#include "game/table/TableTimes.h"

// Each time is declared in the header and defined here, constant, so that it is set before any code runs.
namespace tableTimes {

/// The player's own cards coming up one after another, then turning face up.
constexpr Time kDealInterval{0.15f};
constexpr Time kDealTurnUp{0.4f};
/// A card flying between the hand, the piles and the melds.
constexpr Time kCardFlight{0.3f};
constexpr Time kCardSlide{0.2f};
/// The player's own cards: one raised or lowered, the hand settling after a change, a card leaving it.
constexpr Time kHandSlide{0.1f};
constexpr Time kHandSettle{0.2f};
constexpr Time kHandLeave{0.2f};
/// The other cards of the hand making room for the one that the player drags.
constexpr Time kDragMakeRoom{0.1f};
/// The glow round the hand when the player may move: each half of its pulse.
constexpr Time kHandGlowPulse{0.5f};
/// A meld laid on the table, and a card that the meld already held swelling and settling as the meld grows.
constexpr Time kPost{0.5f};
constexpr Time kMeldCardSwell{0.2f};
constexpr Time kMeldCardSettle{0.3f};
/// A pile's count swelling and settling, each half, as it changes.
constexpr Time kPileCountPop{0.15f};
/// The pile's count catches up once the flipped card has landed; the card crosses to the pool as it turns over.
constexpr Time kPileCountDelay{1.2f};
constexpr Time kPileHalfTurn{0.25f};
constexpr Time kPileFlight{2 * kPileHalfTurn.designed};
/// The glow that follows the player whose turn it is, and its corner flaring up as it comes.
constexpr Time kTurnLight{0.3f};
constexpr Time kTurnLightFlare{0.1f};
/// How long the table waits for the server's answer to a move, or to leaving, before it shows that it waits; and
/// each frame of the dots that show it.
constexpr Time kWaitingDots{0.5f};
constexpr Time kLeaveSpinner{2};
constexpr Time kWaitingDotsFrame{0.8f};
/// A step that shows nothing, or shows it at once, still holds the next this long.
constexpr Time kShortestStep{0.1f};
/// A new round clearing the table.
constexpr Time kRoundStart{0.3f};

/// The table's buttons coming in as the player sits down: those in the top corners slide, the others fade.
constexpr Time kEnterSlide{0.4f};
constexpr Time kEnter{0.5f};
/// A snapshot of a running round holds the next step this much longer than the table's coming in.
constexpr Time kRejoinRound{0.1f};
/// A seat filling and emptying, and the seats making room.
constexpr Time kSeatShow{0.5f};
constexpr Time kSeatHide{0.4f};
constexpr Time kSeatShift{0.25f};
/// Another player's card backs arriving or leaving, and their panel fading in as a round begins.
constexpr Time kCardBacks{0.3f};
constexpr Time kCardPanelShow{1};
/// A seat's score swelling and settling again, each half; the change rises from it, fading, as it settles.
constexpr Time kSeatScoreSwell{0.3f};
constexpr Time kSeatScoreChangeRise{0.7f};
/// A seat's ready or quick-start mark popping up and settling, or fading away.
constexpr Time kMarkPop{0.2f};
constexpr Time kMarkSettle{0.1f};
constexpr Time kMarkFade{0.2f};
/// The count-down ring fading as a turn ends.
constexpr Time kRingFade{0.2f};
/// A face on a seat coming in, how long a common one plays from then, and going.
constexpr Time kFaceIn{0.2f};
constexpr Time kCommonFacePlays{1.7f};
constexpr Time kFaceOut{0.2f};
/// A player going up a level: the light grows and fades; the badge grows, shrinks, bounces back and stays a moment.
constexpr Time kLevelLightGrow{0.5f};
constexpr Time kLevelLightFade{0.3f};
constexpr Time kLevelBadgeGrow{0.3f};
constexpr Time kLevelBadgeShrink{0.2f};
constexpr Time kLevelBadgeBounce{0.1f};
constexpr Time kLevelBadgeStay{0.2f};
/// A friend request's letter appearing and flying to its seat, and a gift flying to its seat.
constexpr Time kLetterShow{0.2f};
constexpr Time kLetterFlight{1};
constexpr Time kGiftFlight{1.1f};
/// The award cake dropping into its corner: each squash, the bounce up and the cake's growing meanwhile, the fall.
constexpr Time kAwardCakeBeat{0.125f};
constexpr Time kAwardCakeRise{0.2f};
constexpr Time kAwardCakeGrow{0.4f};
constexpr Time kAwardCakeFall{0.2f};

/// The classic table's tip: the bubble opens in two steps, its text fades in after both, and it stays a while.
constexpr Time kCardTipStep{0.2f};
constexpr Time kCardTipOpen{2 * kCardTipStep.designed};
constexpr Time kCardTipTextFade{0.2f};
constexpr Time kCardTipStay{1.5f};
/// The new-ways tip growing, and how long it stays.
constexpr Time kNewWaysTipGrow{0.25f};
constexpr Time kNewWaysTipStay{1};
/// The bubble that offers to switch a meld's pool cards, popping up.
constexpr Time kSwitchTipPop{0.2f};
/// A small card of a meld on the table growing as it is selected, or shrinking back.
constexpr Time kChosenCardPop{0.1f};
/// The chosen number dropping into its place and settling.
constexpr Time kChosenNumberDrop{0.2f};
constexpr Time kChosenNumberSettle{0.1f};
/// The suit chooser closing: its wheel shrinks, then the chooser fades.
constexpr Time kColorWheelShrink{0.2f};
constexpr Time kColorChooserFade{0.1f};

/// A knock, a knock with a special hand, and the bombs that may follow.
constexpr Time kKnock{3.5f};
constexpr Time kSpecialKnock{5.7f};
constexpr Time kBombs{3};
/// A drawn round: the banner, and the wait before the report; the banner grows in, then stays.
constexpr Time kBoringBanner{1.3f};
constexpr Time kBeforeReport{2.5f};
constexpr Time kBoringBannerGrow{1};
constexpr Time kBoringBannerStay{1.5f};
/// A new-ways round's end waits this long after the last discard has been shown.
constexpr Time kAfterLastDiscard{0.5f};
/// The report: its count-down starts once the report has come in; the detail page starts unfolding once the fold has
/// played, unfolds, and the pages fade over each other meanwhile; the summary comes back when the detail closes.
constexpr Time kReportCountDownStart{1.35f};
constexpr Time kReportUnfoldStart{0.576f};
constexpr Time kReportUnfold{0.3f};
constexpr Time kReportPageFade{0.2f};
constexpr Time kReportFoldBack{0.1f};

/// The new-ways deal as the tray plays it, and the hand taking no touch meanwhile; the other hands' backs gather,
/// then spread to their slots.
constexpr Time kTrayDeal{2.1f};
constexpr Time kTrayDealNoTouch{1.3f};
constexpr Time kBacksGather{0.125f};
constexpr Time kBacksSpread{0.25f};
/// A card of the new-ways hand raised or lowered, and a card taken into the hand, as a step.
constexpr Time kTraySelect{0.2f};
constexpr Time kTrayTake{0.4f};
/// Another player taking the discard pile's top card: it fades and shrinks as it flies, the back shows after it, and
/// the whole step.
constexpr Time kTakenCardFade{0.4f};
constexpr Time kTakenCardShrink{0.15f};
constexpr Time kTakenBackShow{0.15f};
constexpr Time kTakeFromPile{0.45f};
/// The new-ways discard pile shows only its newest card once this has passed.
constexpr Time kPileCover{0.4f};
/// The player's own discard going back into the hand when the server discarded another: the server's card follows
/// this long after the return, and the step lasts this much longer than the return.
constexpr Time kDiscardSwapGap{0.1f};
constexpr Time kDiscardSwap{0.4f};
/// The new-ways light on the table for the player's own turn, coming and going.
constexpr Time kOwnTurnLight{0.25f};
/// The new-ways hand regrouping after a knock, and waiting a little more before it takes touches again.
constexpr Time kKnockResort{0.25f};
constexpr Time kAfterKnockResort{0.25f};
/// The beat of the new-ways reveal: the cards gather, and each turns over in half a flip.
constexpr Time kRevealBeat{0.01777f};
constexpr Time kRevealGather{25 * kRevealBeat.designed};
constexpr Time kRevealHalfTurn{5 * kRevealBeat.designed};

/// The team score counting one point at a time, fading, and the total swelling and settling once reached, each half.
constexpr Time kScoreStep{0.05f};
constexpr Time kScoreFade{0.2f};
constexpr Time kScorePop{0.2f};
/// A player's round score showing and going.
constexpr Time kRoundScoreShow{0.2f};
constexpr Time kRoundScoreHide{0.1f};
/// A chat bubble and the chat panel popping up; a line too long for its bubble starts scrolling after a moment.
constexpr Time kChatPop{0.2f};
constexpr Time kChatScrollDelay{0.5f};
constexpr Time kChatPanelPop{0.1f};
/// How long a win stays open.
constexpr Time kWinOpen{2.4f};
/// One step of the first round's guide.
constexpr Time kTutorialStep{4};

/// Waits that count real seconds, the player's own or the line's; the factor leaves them alone.
/// How long a table waits for its room before it gives up, and for the player to read why it leaves.
constexpr float kRoomWaitSeconds = 16;
constexpr float kReadTipSeconds = 1.5f;
/// The report's count-down to leaving the table when nobody answers it.
constexpr int kReportSeconds = 20;
/// As the player's time runs low, the second warning follows the first after this, and the count-down after that.
constexpr float kSecondWarningSeconds = 0.1f;
constexpr float kCountdownSoundSeconds = 0.2f;
/// A chat line stays in its bubble this long after it has scrolled to its end; one that fits waits as long first.
constexpr float kChatReadSeconds = 1;
/// Long enough for a queued request to be written before the line closes.
constexpr float kSendSeconds = 0.1f;
/// The table lets the app settle this long after it comes back before it looks at the line.
constexpr float kForegroundSeconds = 0.3f;
/// Back within this long, the table returns to its seat at once; after a longer absence the seat may be gone, so the
/// API is asked first.
constexpr long kShortAbsenceSeconds = 60;

} // namespace tableTimes
