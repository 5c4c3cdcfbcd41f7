/*
 * Asks the factory about each number from -2 to 4095 and compares the request class, the answer
 * class and the name it gives with a table written by hand. A number without a row is expected to
 * yield no class and an empty name, so the test notices an entry that the factory has too many as
 * well as one it lacks. Classes are compared through the text of their type names, with one shared
 * word for no class, so a failure prints both sides. A new command needs a row here, and usually
 * one in the table of the message byte tests as well.
 */
#include "net/protocol/Messages.h"
#include "net/protocol/QB_APP_Factory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <typeinfo>

// Which class the factory makes for each command, and the command's name, written out apart from the factory's own
// list. How each class lays out its bytes is the business of the message byte tests. Some classes serve two commands
// (1018 and 1020, 1028 and 1030), some commands have no name (1043, 1044), and the client's own session events, the
// network report (7) and the area's time-out (1002) have no class at all: each is a bare message.

namespace {

// An aggregate, so that the test can build the expectation for an unlisted number in place. The
// types are held as pointers because a std::type_info cannot be copied; the objects behind typeid
// live until the program ends, so the pointers stay valid.
struct Command {
    // The key of the search. The rows are in ascending order for the reader; the search does not
    // rely on it.
    std::int32_t cmd;
    // Empty where the factory has no name to give. That says nothing about the classes: 1, 1043
    // and 1044 have an empty name and still have a class.
    std::string_view name;
    /// Null where the command never comes as a request.
    const std::type_info* request;
    // No row of the table has a null here; it occurs in the expectation built for a number that is
    // not listed.
    const std::type_info* answer;
};

// The search stops at the first match, so a second row with the same number would never be looked
// at. Requests and answers pair up independently: 2027 and 2028 share a request class, but the
// first is answered by a room list and the second by a single matched room, and the same holds for
// 2033 and 2034.
const Command kCommands[] = {
    {1, "", nullptr, &typeid(QB_Heartbeat_Response)},
    {1000, "QB_CMD_ENTER_AREA", &typeid(QB_EnterRoom_Request), &typeid(QB_Response)},
    {1001, "QB_CMD_QUIT_AREA", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1003, "QB_CMD_FLUSH_ROOM", &typeid(QB_FlushRoom_Request), &typeid(QB_Response)},
    {1004, "QB_CMD_APPLY_SEAT", &typeid(QB_ApplySeat_Request), &typeid(QB_Response)},
    {1005, "QB_CMD_PLAYER_SITDOWN", &typeid(QB_PlayerSitDown_Request), &typeid(QB_Response)},
    {1006, "QB_CMD_APPLY_STANDUP", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1007, "QB_CMD_PLAYER_STANDUP", &typeid(QB_PlayerStandUp_Request), &typeid(QB_Response)},
    {1008, "QB_CMD_APPLY_FLUSHROOM", &typeid(QB_ApplyFlushRoom_Request), &typeid(QB_Response)},
    {1009, "QB_CMD_PLAYER_BUYIN", &typeid(QB_PlayerBuyin_Request), &typeid(QB_Response)},
    {1010, "QB_CMD_PLEASE_READY_GAME", &typeid(QB_PleaseReadyGame_Request), &typeid(QB_Response)},
    {1011, "QB_CMD_APPLY_GAME_READY", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1012, "QB_CMD_PLAYER_GAME_READY", &typeid(QB_PlayerGameReady_Request), &typeid(QB_Response)},
    {1013, "QB_CMD_START_GAME_MATCH", &typeid(QB_StartGameMatch_Request), &typeid(QB_Response)},
    {1014, "QB_CMD_DEAL_CARDS", &typeid(QB_DealCards_Request), &typeid(QB_Response)},
    {1015, "QB_CMD_ACTIVE_PLAYER", &typeid(QB_ActivePlayer_Request), &typeid(QB_Response)},
    {1016, "QB_CMD_APPLY_DIG_CARD", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1017, "QB_CMD_PLAYER_DIG_CARD", &typeid(QB_PlayerDigCard_Request), &typeid(QB_Response)},
    {1018, "QB_CMD_APPLY_EAT_CARD", &typeid(QB_ApplyEatCard_Request), &typeid(QB_Response)},
    {1019, "QB_CMD_PLAYER_EAT_CARD", &typeid(QB_PlayerEatCard_Request), &typeid(QB_Response)},
    {1020, "QB_CMD_APPLY_POST_CARD", &typeid(QB_ApplyEatCard_Request), &typeid(QB_Response)},
    {1021, "QB_CMD_PLAYER_POST_CARD", &typeid(QB_PlayerPostCard_Request), &typeid(QB_Response)},
    {1022, "QB_CMD_APPLY_DISCARD_CARD", &typeid(QB_ApplyDiscardCard_Request), &typeid(QB_Response)},
    {1023, "QB_CMD_PLAYER_DISCARD_CARD", &typeid(QB_PlayerDiscardCard_Request), &typeid(QB_Response)},
    {1024, "QB_CMD_APPLY_KNOCK", &typeid(QB_ApplyKnock_Request), &typeid(QB_Response)},
    {1025, "QB_CMD_GAME_KNOCK_OVER", &typeid(QB_GameKnockOver_Request), &typeid(QB_Response)},
    {1026, "QB_CMD_GAME_BORING_OVER", &typeid(QB_GameBoringOver_Request), &typeid(QB_Response)},
    {1027, "QB_CMD_APPLY_TRUSTEE_ON", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1028, "QB_CMD_PLAYER_TRUSTEE_ON", &typeid(QB_PlayerTrusteeOn_Request), &typeid(QB_Response)},
    {1029, "QB_CMD_APPLY_TRUSTEE_OFF", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1030, "QB_CMD_PLAYER_TRUSTEE_OFF", &typeid(QB_PlayerTrusteeOn_Request), &typeid(QB_Response)},
    {1031, "QB_CMD_APPLY_FACESHOW", &typeid(QB_ApplyFaceShow_Request), &typeid(QB_Response)},
    {1032, "QB_CMD_PLAYER_FACESHOW", &typeid(QB_PlayerFaceShow_Request), &typeid(QB_Response)},
    {1033, "QB_CMD_APPLY_CHAT", &typeid(QB_ApplyChat_Request), &typeid(QB_Response)},
    {1034, "QB_CMD_PLAYER_CHAT", &typeid(QB_PlayerChat_Request), &typeid(QB_Response)},
    {1035, "QB_CMD_APPLY_USE_PROPS", &typeid(QB_ApplyUseProps_Request), &typeid(QB_Response)},
    {1036, "QB_CMD_PLAYER_USE_PROPS", &typeid(QB_PlayerUseProps_Request), &typeid(QB_Response)},
    {1037, "QB_CMD_APPLY_PRESENT_CHIPS", &typeid(QB_ApplyPresentChips_Request), &typeid(QB_Response)},
    {1038, "QB_CMD_PLAYER_PRESENT_CHIPS", &typeid(QB_PlayerPresentChips_Request), &typeid(QB_Response)},
    {1039, "QB_CMD_WAIT_PLAYER_JOIN", &typeid(QB_Request), &typeid(QB_Response)},
    {1042, "QB_CMD_USER_LOGIN_GAMESVR", &typeid(QB_UserLogin_Request), &typeid(QB_Response)},
    {1043, "", &typeid(QB_PlayerEnterRoom_Request), &typeid(QB_Response)},
    {1044, "", &typeid(QB_PlayerQuitRoom_Request), &typeid(QB_Response)},
    {1045, "QB_CMD_APPLY_TRANSMIT_MESSAGE", &typeid(QB_ApplyTransmitMessage_Request), &typeid(QB_Response)},
    {1046, "QB_CMD_PLAYER_TRANSMIT_MESSAGE", &typeid(QB_PlayerTransmitMessage_Request), &typeid(QB_Response)},
    {1047, "QB_CMD_USER_TOKEN_LOGIN_GAMESVR", &typeid(QB_UserTokenLogin_Request), &typeid(QB_Response)},
    {1048, "QB_CMD_APPLY_PRESENT_GIFT_NEWINTER", &typeid(QB_ApplyPresentGiftNewInter_Request), &typeid(QB_Response)},
    {1049, "QB_CMD_PLAYER_PRESENT_GIFT_NEWINTER", &typeid(QB_PlayerPresentGiftNewInter_Request), &typeid(QB_Response)},
    {1050, "QB_CMD_APPLY_START_EASY", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1051, "QB_CMD_PLAYER_START_EASY", &typeid(QB_PlayerGameReady_Request), &typeid(QB_Response)},
    {1052, "QB_CMD_RESET_START_EASY", &typeid(QB_Request), &typeid(QB_Response)},
    {1053, "QB_CMD_BROADCAST_ROOM_CHRISMAS_PRESENT", &typeid(QB_ShowRoomChrismasPresent_Request), &typeid(QB_Response)},
    {1054, "QB_CMD_GRAB_ROOM_CHRISMAS_PRESENT", &typeid(QB_GrabRoomChrismasPresent_Request), &typeid(QB_Response)},
    {1055, "QB_CMD_BROADCAST_PLAYER_GRABBED_PRESENT", &typeid(QB_BroadcastPlayerGrabbedPresent_Request),
     &typeid(QB_Response)},
    {1056, "QB_CMD_APPLY_TRY_QUIT_ROOM", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1057, "QB_CMD_APPLY_PICK_CARD", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1058, "QB_CMD_PLAYER_PICK_CARD", &typeid(QB_PlayerPickCard_Request), &typeid(QB_Response)},
    {1059, "QB_CMD_APPLY_KNOCK_AFTER_DISCARD", &typeid(QB_ApplyDiscardCard_Request), &typeid(QB_Response)},
    {1060, "QB_CMD_GAME_SILENT_KNOCK_OVER", &typeid(QB_GameSilentKnockOver_Request), &typeid(QB_Response)},
    {1061, "QB_CMD_GAME_SILENT_BORING_OVER", &typeid(QB_GameSilentKnockOver_Request), &typeid(QB_Response)},
    {1062, "QB_CMD_APPLY_TRY_KNOCK", &typeid(QB_Game_Msg), &typeid(QB_Response)},
    {1063, "QB_CMD_PLAYER_TRY_KNOCK", &typeid(QB_PlayerTryKnock_Request), &typeid(QB_Response)},
    {2001, "QB_CMD_USER_LOGIN_DCENTER", &typeid(QB_UserLogin_Request), &typeid(QB_Response)},
    {2003, "QB_CMD_COMMON_QUERY", &typeid(QB_CommQuery_Request), &typeid(QB_CommQuery_Response)},
    {2009, "QB_CMD_PLAYER_CHIPS_CHANGE", &typeid(QB_PlayerChipsChange_Request), &typeid(QB_Response)},
    {2010, "QB_CMD_PLAYER_COINS_CHANGE", &typeid(QB_PlayerCoinsChange_Request), &typeid(QB_Response)},
    {2011, "QB_CMD_PLAYER_UPGRADE", &typeid(QB_PlayerUpgrade_Request), &typeid(QB_Response)},
    {2015, "QB_CMD_USER_BANKRUPT", &typeid(QB_UserBankrupt_Request), &typeid(QB_Response)},
    {2016, "QB_CMD_USER_COMM_NOTIFY", &typeid(QB_UserCommNotify_Request), &typeid(QB_Response)},
    {2023, "QB_CMD_PLAYER_CHARM_UPGRADE", &typeid(QB_PlayerCharmUpgrad_Request), &typeid(QB_Response)},
    {2025, "QB_CMD_PLAYER_LOGIN_ELSEWHERE", &typeid(QB_PlayerLoginElsewhere_Request), &typeid(QB_Response)},
    {2026, "QB_CMD_USER_TOKEN_LOGIN_DCENTER", &typeid(QB_UserTokenLogin_Request), &typeid(QB_Response)},
    {2027, "QB_CMD_GET_ROOM_LIST", &typeid(QB_GetRoomList_Request), &typeid(QB_GetRoomList_Response)},
    {2028, "QB_CMD_GET_AUTO_MATCH_ROOM", &typeid(QB_GetRoomList_Request), &typeid(QB_GetAutoMatchRoom_Response)},
    {2029, "QB_CMD_GET_BLIND_MATCH_ROOM", &typeid(QB_GetBlindMatchRoom_Request), &typeid(QB_GetAutoMatchRoom_Response)},
    {2030, "QB_CMD_GET_CHANGE_MATCH_ROOM", &typeid(QB_GetChangeMatchRoom_Request),
     &typeid(QB_GetAutoMatchRoom_Response)},
    {2031, "QB_CMD_PLAYER_GAME_OVER", &typeid(QB_PlayerGameOver_Request), &typeid(QB_Response)},
    {2032, "QB_CMD_USER_GAME_ROOM_INFO", &typeid(QB_UserGameRoomInfo_Request), &typeid(QB_Response)},
    {2033, "QB_CMD_GET_SILENT_ROOM_LIST", &typeid(QB_GetRoomList_Request), &typeid(QB_GetRoomList_Response)},
    {2034, "QB_CMD_GET_AUTO_MATCH_SILENT_ROOM", &typeid(QB_GetRoomList_Request), &typeid(QB_GetAutoMatchRoom_Response)},
    {2035, "QB_CMD_GET_BLIND_MATCH_SILENT_ROOM", &typeid(QB_GetBlindMatchRoom_Request),
     &typeid(QB_GetAutoMatchRoom_Response)},
};

// Names the class of the object itself and not of the pointer, which would be QB_Message for every
// message.
std::string classOf(const std::unique_ptr<QB_Message>& message) {
    // The null test has to come first, as there is no object to ask for its type. The text of
    // name() differs between compilers, so it is compared with another name() and never with a
    // literal.
    return message ? typeid(*message).name() : "none";
}

// Uses the same word as classOf for null, so that a class which is neither expected nor made
// compares as equal.
std::string nameOf(const std::type_info* type) {
    return type ? type->name() : "none";
}

// Unlisted numbers matter as much as listed ones: 1002, 1040 and 2002 lie between rows and must
// give nothing, just like -1 and 0.
TEST(CommandTable, EveryCommandHasItsClassesAndItsNameAndEveryOtherNumberHasNone) {
    constexpr std::int32_t kFirst = -2;
    // The first number not tried. The highest row is 2035, so the range runs well past the end of
    // the table; a command of 4096 or more would need a higher bound.
    constexpr std::int32_t kBeyond = 4096;
    for (std::int32_t cmd = kFirst; cmd < kBeyond; ++cmd) {
        // Searches by the cmd member. For 1020 this yields the row with QB_ApplyEatCard_Request,
        // for 1040 the end of the table.
        const auto listed = std::ranges::find(kCommands, cmd, &Command::cmd);
        // An unlisted number gets a row made up on the spot with no name and no classes, so that
        // the checks below need no second branch.
        const Command expected = listed == std::end(kCommands) ? Command{cmd, "", nullptr, nullptr} : *listed;
        const auto request = QB_APP_Factory::make_request(cmd);
        const auto answer = QB_APP_Factory::make_response(cmd);
        // These are expectations and not assertions, so that one run reports each command that is
        // wrong, with its number.
        EXPECT_EQ(classOf(request), nameOf(expected.request)) << "request of " << cmd;
        EXPECT_EQ(classOf(answer), nameOf(expected.answer)) << "answer of " << cmd;
        EXPECT_EQ(QB_APP_Factory::get_cmd_type_name(cmd), expected.name) << cmd;
        // The pointers are borrowed from request and answer, which keep the messages alive until
        // the end of this round.
        for (const auto* made : {request.get(), answer.get()}) {
            if (made) {
                // A class that serves two commands cannot know its number by itself. The one made
                // for 1020 must say 1020, although the same class also serves 1018; otherwise it
                // would be sent under the wrong command.
                EXPECT_EQ(made->cmd, cmd) << "the id of a class made for " << cmd;
            }
        }
    }
}

} // namespace
