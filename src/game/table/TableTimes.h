#pragma once

/// How long the table's animations and pauses last, each said once. What each time is, and its value, is in
/// TableTimes.cpp, so that retuning one, or rewording what it is, recompiles that file alone.
namespace tableTimes {

/// Every time below is multiplied by this where it is used; a test may set it to play the table faster.
inline float factor = 1;

/// A time as the table was designed with, read in seconds at the current factor.
struct Time {
    float designed;

    operator float() const { return designed * factor; }
};

extern const Time kDealInterval;
extern const Time kDealTurnUp;
extern const Time kCardFlight;
extern const Time kCardSlide;
extern const Time kHandSlide;
extern const Time kHandSettle;
extern const Time kHandLeave;
extern const Time kDragMakeRoom;
extern const Time kHandGlowPulse;
extern const Time kPost;
extern const Time kMeldCardSwell;
extern const Time kMeldCardSettle;
extern const Time kPileCountPop;
extern const Time kPileCountDelay;
extern const Time kPileHalfTurn;
extern const Time kPileFlight;
extern const Time kTurnLight;
extern const Time kTurnLightFlare;
extern const Time kWaitingDots;
extern const Time kLeaveSpinner;
extern const Time kWaitingDotsFrame;
extern const Time kShortestStep;
extern const Time kRoundStart;

extern const Time kEnterSlide;
extern const Time kEnter;
extern const Time kRejoinRound;
extern const Time kSeatShow;
extern const Time kSeatHide;
extern const Time kSeatShift;
extern const Time kCardBacks;
extern const Time kCardPanelShow;
extern const Time kSeatScoreSwell;
extern const Time kSeatScoreChangeRise;
extern const Time kMarkPop;
extern const Time kMarkSettle;
extern const Time kMarkFade;
extern const Time kRingFade;
extern const Time kFaceIn;
extern const Time kCommonFacePlays;
extern const Time kFaceOut;
extern const Time kLevelLightGrow;
extern const Time kLevelLightFade;
extern const Time kLevelBadgeGrow;
extern const Time kLevelBadgeShrink;
extern const Time kLevelBadgeBounce;
extern const Time kLevelBadgeStay;
extern const Time kLetterShow;
extern const Time kLetterFlight;
extern const Time kGiftFlight;
extern const Time kAwardCakeBeat;
extern const Time kAwardCakeRise;
extern const Time kAwardCakeGrow;
extern const Time kAwardCakeFall;

extern const Time kCardTipStep;
extern const Time kCardTipOpen;
extern const Time kCardTipTextFade;
extern const Time kCardTipStay;
extern const Time kNewWaysTipGrow;
extern const Time kNewWaysTipStay;
extern const Time kSwitchTipPop;
extern const Time kChosenCardPop;
extern const Time kChosenNumberDrop;
extern const Time kChosenNumberSettle;
extern const Time kColorWheelShrink;
extern const Time kColorChooserFade;

extern const Time kKnock;
extern const Time kSpecialKnock;
extern const Time kBombs;
extern const Time kBoringBanner;
extern const Time kBeforeReport;
extern const Time kBoringBannerGrow;
extern const Time kBoringBannerStay;
extern const Time kAfterLastDiscard;
extern const Time kReportCountDownStart;
extern const Time kReportUnfoldStart;
extern const Time kReportUnfold;
extern const Time kReportPageFade;
extern const Time kReportFoldBack;

extern const Time kTrayDeal;
extern const Time kTrayDealNoTouch;
extern const Time kBacksGather;
extern const Time kBacksSpread;
extern const Time kTraySelect;
extern const Time kTrayTake;
extern const Time kTakenCardFade;
extern const Time kTakenCardShrink;
extern const Time kTakenBackShow;
extern const Time kTakeFromPile;
extern const Time kPileCover;
extern const Time kDiscardSwapGap;
extern const Time kDiscardSwap;
extern const Time kOwnTurnLight;
extern const Time kKnockResort;
extern const Time kAfterKnockResort;
extern const Time kRevealBeat;
extern const Time kRevealGather;
extern const Time kRevealHalfTurn;

extern const Time kScoreStep;
extern const Time kScoreFade;
extern const Time kScorePop;
extern const Time kRoundScoreShow;
extern const Time kRoundScoreHide;
extern const Time kChatPop;
extern const Time kChatScrollDelay;
extern const Time kChatPanelPop;
extern const Time kWinOpen;
extern const Time kTutorialStep;

/// Real seconds, which the factor leaves alone.
extern const float kRoomWaitSeconds;
extern const float kReadTipSeconds;
extern const int kReportSeconds;
extern const float kSecondWarningSeconds;
extern const float kCountdownSoundSeconds;
extern const float kChatReadSeconds;
extern const float kSendSeconds;
extern const float kForegroundSeconds;
extern const long kShortAbsenceSeconds;

} // namespace tableTimes
