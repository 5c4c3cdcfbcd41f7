#pragma once

#include "data/records/UserInfo.h"
#include "engine/core/Events.h"
#include "net/protocol/TableRecords.h"

class Card;

/// The tag of the notice, on the running scene, that the robot plays for the local player.
inline constexpr int kRobotNoticeTag = 9301;

/// Where the local player stands with the round.
enum class userStatesEnum { Idle = 1, Ready, Playing };

/// The views never talk to the server: they raise these, and the table service turns them into requests.
namespace TableEvent {

inline constexpr engine::Event<> kDig{"EVENT_CUSTORM_DIG"};
inline constexpr engine::Event<> kPick{"EVENT_CUSTORM_PICK"};
inline constexpr engine::Event<PostCombination> kEat{"EVENT_CUSTORM_EAT"};
inline constexpr engine::Event<PostCombination> kPost{"EVENT_CUSTORM_POST"};
inline constexpr engine::Event<PostCombination> kKelvo{"EVENT_CUSTORM_KELVO"};
inline constexpr engine::Event<PokerCard> kDiscard{"EVENT_CUSTORM_DISCARD"};
inline constexpr engine::Event<PokerCard> kKnock{"EVENT_CUSTORM_KNOCK"};
inline constexpr engine::Event<> kSilentKnock{"EVENT_CUSTORM_SLIENT_KNOCK"};
inline constexpr engine::Event<PokerCard> kKnockPost{"EVENT_CUSTORM_KNOCK_POST"};
inline constexpr engine::Event<RushKnockInfo> kRushKnock{"EVENT_CUSTORM_RUSH_KNOCK"};

inline constexpr engine::Event<> kQuickStart{"USER_APPLY_QUICK_START"};
inline constexpr engine::Event<> kCancelTookover{"USER_APPLY_CANCEL_TOOKOVER"};
inline constexpr engine::Event<> kReportAgain{"EVENT_CHECKOUT_BUTTON_AGAIN"};
inline constexpr engine::Event<> kReportGoBack{"EVENT_CHECKOUT_BUTTON_GOBACK"};
inline constexpr engine::Event<> kGoBack{"MENU_EVENT_GOBACK"};
inline constexpr engine::Event<> kChangeRoom{"MENU_EVENT_CHANGEROOM"};

/// A seat's head was tapped: the player's user id.
inline constexpr engine::Event<int> kPlayerInfo{"USER_PLAYERINFO_BUTTON_EVENT"};
inline constexpr engine::Event<UserInfo> kPlayerGiftStore{"PLAYER_GIFT_STORE_EVENT"};
/// A player has left in the middle of a round: the user id.
inline constexpr engine::Event<int> kPlayerQuitRound{"PLAYER_QUICK_ROOM_EVENT"};

// Raised by the table service.
inline constexpr engine::Event<userStatesEnum> kGameStateChange{"GAME_STATE_CHANGE_EVENT"};
/// The face's id.
inline constexpr engine::Event<int> kShowFace{"USER_APPLY_SHOW_FACE_EVENT"};
/// The text and its kind.
inline constexpr engine::Event<std::string, int> kShowChat{"USER_APPLY_SHOW_CHAT_EVENT"};

// Between the table's views.
inline constexpr engine::Event<> kOpenChat{"OPEN_CHAT_LAYER"};
inline constexpr engine::Event<> kOpenEmotion{"OPEN_EMOTION_LAYER"};
inline constexpr engine::Event<Card*> kHandCardSelected{"EVENT_CUSTORM_HAND_POKER_SELECTED"};
inline constexpr engine::Event<Card*> kHandCardUnselected{"EVENT_CUSTORM_HAND_POKER_UNSELECTED"};

} // namespace TableEvent
