/*
 * Builds an empty message object of the right class for a command number, and gives the command's
 * name. One constant table holds a row per command with a maker for its request and one for its
 * response; the three public functions look up the row through entryOf, and the two that build
 * pass its maker to build. The message comes back with its cmd set and its other fields at their
 * defaults, ready to be filled by the caller. A command without a row gives null or an empty name,
 * so callers must check before use.
 */
#include "net/protocol/QB_APP_Factory.h"

#include "net/protocol/Messages.h"

#include <algorithm>

namespace {

using Maker = std::unique_ptr<QB_Message> (*)();

// Gives every message class a function of the same signature, so that the table can hold them all
// as plain pointers of type Maker. Message must be default-constructible.
template <class Message>
std::unique_ptr<QB_Message> make() {
    return std::make_unique<Message>();
}

// A row of the table. A value-initialized Entry has null makers and an empty name, which is how
// entryOf reports an unknown command.
struct Entry {
    std::int32_t cmd;
    std::string_view name;
    Maker request;
    // A null maker means that the command has no message in this direction; build checks for it.
    Maker response;
};

// Makes a row with both makers set. A command whose answer carries fields of its own must name
// that class as the second argument; otherwise its answers are built as a plain QB_Response, which
// knows nothing of those fields.
template <class Request, class Response = QB_Response>
constexpr Entry entry(std::int32_t cmd, std::string_view name) {
    return {cmd, name, make<Request>, make<Response>};
}

// Expands to two arguments, the command and its spelling, so that the name cannot drift from the
// constant: NAMED(QB_CMD_DEAL_CARDS) becomes QB_CMD_DEAL_CARDS, "QB_CMD_DEAL_CARDS". The # takes
// the argument as written, so a variable passed here would give the variable's name.
#define NAMED(command) command, #command

// A new command needs a row here before either direction can be built. A command should have just
// one, since the lookup stops at the first match and would never reach a second. One class may
// stand in many rows: QB_PlayerTrusteeOn_Request serves both trustee on and off, and
// QB_GetAutoMatchRoom_Response answers the quick, blind and change matches. The heartbeat's row is
// written out by hand because it has no request maker, so make_request gives null for it. Rows
// with an empty name are known commands all the same, so an empty name does not prove that a
// command is unknown.
constexpr Entry kEntries[] = {
    {QB_CMD_HEARTBEAT, "", nullptr, make<QB_Heartbeat_Response>},
    entry<QB_EnterRoom_Request>(NAMED(QB_CMD_ENTER_AREA)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_QUIT_AREA)),
    entry<QB_FlushRoom_Request>(NAMED(QB_CMD_FLUSH_ROOM)),
    entry<QB_ApplySeat_Request>(NAMED(QB_CMD_APPLY_SEAT)),
    entry<QB_PlayerSitDown_Request>(NAMED(QB_CMD_PLAYER_SITDOWN)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_STANDUP)),
    entry<QB_PlayerStandUp_Request>(NAMED(QB_CMD_PLAYER_STANDUP)),
    entry<QB_ApplyFlushRoom_Request>(NAMED(QB_CMD_APPLY_FLUSHROOM)),
    entry<QB_PlayerBuyin_Request>(NAMED(QB_CMD_PLAYER_BUYIN)),
    entry<QB_PleaseReadyGame_Request>(NAMED(QB_CMD_PLEASE_READY_GAME)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_GAME_READY)),
    entry<QB_PlayerGameReady_Request>(NAMED(QB_CMD_PLAYER_GAME_READY)),
    entry<QB_StartGameMatch_Request>(NAMED(QB_CMD_START_GAME_MATCH)),
    entry<QB_DealCards_Request>(NAMED(QB_CMD_DEAL_CARDS)),
    entry<QB_ActivePlayer_Request>(NAMED(QB_CMD_ACTIVE_PLAYER)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_DIG_CARD)),
    entry<QB_PlayerDigCard_Request>(NAMED(QB_CMD_PLAYER_DIG_CARD)),
    entry<QB_ApplyEatCard_Request>(NAMED(QB_CMD_APPLY_EAT_CARD)),
    entry<QB_PlayerEatCard_Request>(NAMED(QB_CMD_PLAYER_EAT_CARD)),
    entry<QB_ApplyEatCard_Request>(NAMED(QB_CMD_APPLY_POST_CARD)),
    entry<QB_PlayerPostCard_Request>(NAMED(QB_CMD_PLAYER_POST_CARD)),
    entry<QB_ApplyDiscardCard_Request>(NAMED(QB_CMD_APPLY_DISCARD_CARD)),
    entry<QB_PlayerDiscardCard_Request>(NAMED(QB_CMD_PLAYER_DISCARD_CARD)),
    entry<QB_ApplyKnock_Request>(NAMED(QB_CMD_APPLY_KNOCK)),
    entry<QB_GameKnockOver_Request>(NAMED(QB_CMD_GAME_KNOCK_OVER)),
    entry<QB_GameBoringOver_Request>(NAMED(QB_CMD_GAME_BORING_OVER)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_TRUSTEE_ON)),
    entry<QB_PlayerTrusteeOn_Request>(NAMED(QB_CMD_PLAYER_TRUSTEE_ON)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_TRUSTEE_OFF)),
    entry<QB_PlayerTrusteeOn_Request>(NAMED(QB_CMD_PLAYER_TRUSTEE_OFF)),
    entry<QB_ApplyFaceShow_Request>(NAMED(QB_CMD_APPLY_FACESHOW)),
    entry<QB_PlayerFaceShow_Request>(NAMED(QB_CMD_PLAYER_FACESHOW)),
    entry<QB_ApplyChat_Request>(NAMED(QB_CMD_APPLY_CHAT)),
    entry<QB_PlayerChat_Request>(NAMED(QB_CMD_PLAYER_CHAT)),
    entry<QB_ApplyUseProps_Request>(NAMED(QB_CMD_APPLY_USE_PROPS)),
    entry<QB_PlayerUseProps_Request>(NAMED(QB_CMD_PLAYER_USE_PROPS)),
    entry<QB_ApplyPresentChips_Request>(NAMED(QB_CMD_APPLY_PRESENT_CHIPS)),
    entry<QB_PlayerPresentChips_Request>(NAMED(QB_CMD_PLAYER_PRESENT_CHIPS)),
    entry<QB_Request>(NAMED(QB_CMD_WAIT_PLAYER_JOIN)),
    entry<QB_UserLogin_Request>(NAMED(QB_CMD_USER_LOGIN_GAMESVR)),
    entry<QB_PlayerEnterRoom_Request>(QB_CMD_PLAYER_ENTER_ROOM, ""),
    entry<QB_PlayerQuitRoom_Request>(QB_CMD_PLAYER_QUIT_ROOM, ""),
    entry<QB_ApplyTransmitMessage_Request>(NAMED(QB_CMD_APPLY_TRANSMIT_MESSAGE)),
    entry<QB_PlayerTransmitMessage_Request>(NAMED(QB_CMD_PLAYER_TRANSMIT_MESSAGE)),
    entry<QB_UserTokenLogin_Request>(NAMED(QB_CMD_USER_TOKEN_LOGIN_GAMESVR)),
    entry<QB_ApplyPresentGiftNewInter_Request>(NAMED(QB_CMD_APPLY_PRESENT_GIFT_NEWINTER)),
    entry<QB_PlayerPresentGiftNewInter_Request>(NAMED(QB_CMD_PLAYER_PRESENT_GIFT_NEWINTER)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_START_EASY)),
    entry<QB_PlayerGameReady_Request>(NAMED(QB_CMD_PLAYER_START_EASY)),
    entry<QB_Request>(NAMED(QB_CMD_RESET_START_EASY)),
    entry<QB_ShowRoomChrismasPresent_Request>(NAMED(QB_CMD_BROADCAST_ROOM_CHRISMAS_PRESENT)),
    entry<QB_GrabRoomChrismasPresent_Request>(NAMED(QB_CMD_GRAB_ROOM_CHRISMAS_PRESENT)),
    entry<QB_BroadcastPlayerGrabbedPresent_Request>(NAMED(QB_CMD_BROADCAST_PLAYER_GRABBED_PRESENT)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_TRY_QUIT_ROOM)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_PICK_CARD)),
    entry<QB_PlayerPickCard_Request>(NAMED(QB_CMD_PLAYER_PICK_CARD)),
    entry<QB_ApplyDiscardCard_Request>(NAMED(QB_CMD_APPLY_KNOCK_AFTER_DISCARD)),
    entry<QB_GameSilentKnockOver_Request>(NAMED(QB_CMD_GAME_SILENT_KNOCK_OVER)),
    entry<QB_GameSilentKnockOver_Request>(NAMED(QB_CMD_GAME_SILENT_BORING_OVER)),
    entry<QB_Game_Msg>(NAMED(QB_CMD_APPLY_TRY_KNOCK)),
    entry<QB_PlayerTryKnock_Request>(NAMED(QB_CMD_PLAYER_TRY_KNOCK)),
    entry<QB_UserLogin_Request>(NAMED(QB_CMD_USER_LOGIN_DCENTER)),
    entry<QB_CommQuery_Request, QB_CommQuery_Response>(NAMED(QB_CMD_COMMON_QUERY)),
    entry<QB_PlayerChipsChange_Request>(NAMED(QB_CMD_PLAYER_CHIPS_CHANGE)),
    entry<QB_PlayerCoinsChange_Request>(NAMED(QB_CMD_PLAYER_COINS_CHANGE)),
    entry<QB_PlayerUpgrade_Request>(NAMED(QB_CMD_PLAYER_UPGRADE)),
    entry<QB_UserBankrupt_Request>(NAMED(QB_CMD_USER_BANKRUPT)),
    entry<QB_UserCommNotify_Request>(NAMED(QB_CMD_USER_COMM_NOTIFY)),
    entry<QB_PlayerCharmUpgrad_Request>(NAMED(QB_CMD_PLAYER_CHARM_UPGRADE)),
    entry<QB_PlayerLoginElsewhere_Request>(NAMED(QB_CMD_PLAYER_LOGIN_ELSEWHERE)),
    entry<QB_UserTokenLogin_Request>(NAMED(QB_CMD_USER_TOKEN_LOGIN_DCENTER)),
    entry<QB_GetRoomList_Request, QB_GetRoomList_Response>(NAMED(QB_CMD_GET_ROOM_LIST)),
    entry<QB_GetRoomList_Request, QB_GetAutoMatchRoom_Response>(NAMED(QB_CMD_GET_AUTO_MATCH_ROOM)),
    entry<QB_GetBlindMatchRoom_Request, QB_GetAutoMatchRoom_Response>(NAMED(QB_CMD_GET_BLIND_MATCH_ROOM)),
    entry<QB_GetChangeMatchRoom_Request, QB_GetAutoMatchRoom_Response>(NAMED(QB_CMD_GET_CHANGE_MATCH_ROOM)),
    entry<QB_PlayerGameOver_Request>(NAMED(QB_CMD_PLAYER_GAME_OVER)),
    entry<QB_UserGameRoomInfo_Request>(NAMED(QB_CMD_USER_GAME_ROOM_INFO)),
    entry<QB_GetRoomList_Request, QB_GetRoomList_Response>(NAMED(QB_CMD_GET_SILENT_ROOM_LIST)),
    entry<QB_GetRoomList_Request, QB_GetAutoMatchRoom_Response>(NAMED(QB_CMD_GET_AUTO_MATCH_SILENT_ROOM)),
    entry<QB_GetBlindMatchRoom_Request, QB_GetAutoMatchRoom_Response>(NAMED(QB_CMD_GET_BLIND_MATCH_SILENT_ROOM)),
};

#undef NAMED

Entry entryOf(std::int32_t cmd) {
    const auto found = std::ranges::find(kEntries, cmd, &Entry::cmd);
    // Returned by value, so the fallback Entry{} does not dangle. The copy's name still points at
    // a string literal, which lives as long as the program.
    return found == std::end(kEntries) ? Entry{} : *found;
}

std::unique_ptr<QB_Message> build(Maker maker, std::int32_t cmd) {
    // Covers unknown commands and the heartbeat's missing request; calling a null function pointer
    // would be undefined.
    if (!maker)
        return nullptr;
    auto message = maker();
    // Needed because a shared class cannot know which of its commands was meant: without this line
    // a message made for QB_CMD_PLAYER_TRUSTEE_OFF would not carry that number.
    message->cmd = cmd;
    return message;
}

} // namespace

std::unique_ptr<QB_Message> QB_APP_Factory::make_request(std::int32_t cmd) {
    return build(entryOf(cmd).request, cmd);
}

// A known command without a response class of its own gives a plain QB_Response; null is left for
// commands that have no row.
std::unique_ptr<QB_Message> QB_APP_Factory::make_response(std::int32_t cmd) {
    return build(entryOf(cmd).response, cmd);
}

std::string_view QB_APP_Factory::get_cmd_type_name(std::int32_t cmd) {
    // The view outlives the temporary Entry, since it refers to the literal and not to the row's
    // copy.
    return entryOf(cmd).name;
}
