/*
 * Connects the table to its two servers. Incoming commands are registered with the game server's
 * proxy or the data center's hub, depending on their sender, and all end in the one m_onMessage
 * handler. Outgoing requests are mostly built by request(), which stamps command, user and room,
 * and then leave by sendAtOnce, by enqueue or as a remote call whose answer goes to a callback.
 * Connection failures are kept in the settings as JSON until they are sent to the diagnostics API.
 */
#include "game/service/GameMessageFacade.h"

#include "app/bridge/DeviceBridge.h"
#include "data/CurrentPlayerInfoMgr.h"
#include "data/player/PlayerProfile.h"
#include "engine/storage/Settings.h"
#include "net/http/Api.h"
#include "net/protocol/SessionMessages.h"
#include "net/socket/QB_APP_DCenter_Proxy.h"

using namespace engine;

namespace {

/// A request that names the player and the room.
template <class Request = QB_Game_Msg>
Request request(std::int32_t command) {
    // User and room are read from the profile when the message is built, so a request that waits
    // in the queue keeps the room it was made for.
    Request message;
    message.cmd = command;
    message.userId = playerProfile().get_user_id();
    message.roomId = playerProfile().get_room_id();
    return message;
}

// The result matters to the login, which returns it; the other senders drop it.
bool sendAtOnce(const QB_Message& message) {
    return QB_APP_Game_Proxy::instance().send_request_immediatly(message);
}

void enqueue(const QB_Message& message) {
    QB_APP_Game_Proxy::instance().send_request(message);
}

// The caller names the message type because it can't be told from the card: both discard commands
// use QB_ApplyDiscardCard_Request, a plain knock uses QB_ApplyKnock_Request.
template <class Request>
void enqueueCard(std::int32_t command, const PokerCard& card) {
    auto message = request<Request>(command);
    message.card = card;
    enqueue(message);
}

// Eating and posting share one message type, so the command alone tells them apart.
void enqueueMeld(std::int32_t command, const PostCombination& meld) {
    auto message = request<QB_ApplyEatCard_Request>(command);
    message.meld = meld;
    enqueue(message);
}

} // namespace

void GameMessageFacade::regesterServer() {
    // Dropping the old handlers first lets this be called again without registering a command
    // twice.
    unRegesterServer();
    for (const TableCommand& command : m_commands) {
        // The two kinds are undone differently. The game server's handlers live in
        // m_commandHandlers and go when it is cleared; the hub's are filed under this object and
        // must be removed command by command in unRegesterServer.
        if (command.sender == TableCommand::Sender::GameServer)
            m_commandHandlers.keep(QB_APP_Game_Proxy::instance().register_cmd_handler(command.cmd, m_onMessage));
        else
            playerHub().register_dc_notify_handler(command.cmd, *this, m_onMessage);
    }
}

void GameMessageFacade::unRegesterServer() {
    m_commandHandlers.clear();
    for (const TableCommand& command : m_commands)
        if (command.sender == TableCommand::Sender::DataCenter)
            playerHub().unRegister_dc_notify_handler(command.cmd, *this);
}

bool GameMessageFacade::send_QB_CMD_USER_TOKEN_LOGIN_GAMESVR() {
    // Built without request(), since this message is given just the command and the token, with no
    // user or room set here.
    QB_UserTokenLogin_Request login(QB_CMD_USER_TOKEN_LOGIN_GAMESVR);
    login.token = playerProfile().get_user_token();
    return sendAtOnce(login);
}

void GameMessageFacade::send_QB_CMD_ENTER_AREA(bool flag1, bool flag2) {
    auto message = request<QB_EnterRoom_Request>(QB_CMD_ENTER_AREA);
    message.flag1 = flag1;
    message.flag2 = flag2;
    message.name = playerProfile().get_user_name();
    sendAtOnce(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_FLUSHROOM() {
    auto message = request<QB_ApplyFlushRoom_Request>(QB_CMD_APPLY_FLUSHROOM);
    message.name = playerProfile().get_user_name();
    sendAtOnce(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_GAME_READY() {
    sendAtOnce(request(QB_CMD_APPLY_GAME_READY));
}

void GameMessageFacade::send_QB_CMD_APPLY_START_EASY() {
    sendAtOnce(request(QB_CMD_APPLY_START_EASY));
}

void GameMessageFacade::send_QB_CMD_APPLY_TRUSTEE_OFF() {
    sendAtOnce(request(QB_CMD_APPLY_TRUSTEE_OFF));
}

void GameMessageFacade::send_QB_CMD_APPLY_TRUSTEE_ON() {
    enqueue(request(QB_CMD_APPLY_TRUSTEE_ON));
}

void GameMessageFacade::send_apply_quit_room() {
    // Announces the departure without a callback. askToQuitRoom uses another command and hands its
    // answer back, for callers that must wait for permission.
    enqueue(request(QB_CMD_QUIT_AREA));
}

void GameMessageFacade::send_QB_CMD_APPLY_SEAT(int seat, bool flag) {
    auto message = request<QB_ApplySeat_Request>(QB_CMD_APPLY_SEAT);
    // The field holds one byte, so the seat must be from 0 to 255; a "no seat" value of -1 would
    // go out as 255.
    message.seat = static_cast<std::uint8_t>(seat);
    message.flag = flag;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_STANDUP() {
    enqueue(request(QB_CMD_APPLY_STANDUP));
}

void GameMessageFacade::send_QB_CMD_APPLY_DIG_CARD() {
    enqueue(request(QB_CMD_APPLY_DIG_CARD));
}

void GameMessageFacade::send_QB_CMD_APPLY_PICK_CARD() {
    enqueue(request(QB_CMD_APPLY_PICK_CARD));
}

void GameMessageFacade::send_QB_CMD_APPLY_TRY_KNOCK() {
    enqueue(request(QB_CMD_APPLY_TRY_KNOCK));
}

void GameMessageFacade::send_QB_CMD_APPLY_DISCARD_CARD(const PokerCard& card) {
    enqueueCard<QB_ApplyDiscardCard_Request>(QB_CMD_APPLY_DISCARD_CARD, card);
}

void GameMessageFacade::send_QB_CMD_APPLY_KNOCK_AFTER_DISCARD(const PokerCard& card) {
    enqueueCard<QB_ApplyDiscardCard_Request>(QB_CMD_APPLY_KNOCK_AFTER_DISCARD, card);
}

void GameMessageFacade::send_QB_CMD_APPLY_KNOCK(const PokerCard& card) {
    enqueueCard<QB_ApplyKnock_Request>(QB_CMD_APPLY_KNOCK, card);
}

void GameMessageFacade::send_QB_CMD_APPLY_EAT_CARD(const PostCombination& meld) {
    enqueueMeld(QB_CMD_APPLY_EAT_CARD, meld);
}

void GameMessageFacade::send_QB_CMD_APPLY_POST_CARD(const PostCombination& meld) {
    enqueueMeld(QB_CMD_APPLY_POST_CARD, meld);
}

void GameMessageFacade::send_QB_CMD_APPLY_FACESHOW(std::uint8_t faceId) {
    auto message = request<QB_ApplyFaceShow_Request>(QB_CMD_APPLY_FACESHOW);
    message.faceId = faceId;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_CHAT(const std::string& text, std::int8_t kind) {
    auto message = request<QB_ApplyChat_Request>(QB_CMD_APPLY_CHAT);
    message.kind = kind;
    message.text = text;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_USE_PROPS(std::int32_t targetUserId, const std::string& propName) {
    auto message = request<QB_ApplyUseProps_Request>(QB_CMD_APPLY_USE_PROPS);
    message.targetUserId = targetUserId;
    message.propName = propName;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_PRESENT_CHIPS(std::int32_t targetUserId, std::int64_t amount) {
    auto message = request<QB_ApplyPresentChips_Request>(QB_CMD_APPLY_PRESENT_CHIPS);
    message.targetUserId = targetUserId;
    message.amount = amount;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_PRESENT_GIFT(const std::vector<std::int32_t>& targetUserIds,
                                                       const GiftData& gift) {
    // One message carries the whole list of receivers, and the gift is identified by its picture
    // id and picture address.
    auto message = request<QB_ApplyPresentGiftNewInter_Request>(QB_CMD_APPLY_PRESENT_GIFT_NEWINTER);
    message.giftId = gift.pictureId;
    message.giftImageUrl = gift.pictureUrl;
    message.targetUserIds = targetUserIds;
    enqueue(message);
}

void GameMessageFacade::send_QB_CMD_APPLY_TRANSMIT_MESSAGE(TransmitKind kind, const std::string& body) {
    auto message = request<QB_ApplyTransmitMessage_Request>(QB_CMD_APPLY_TRANSMIT_MESSAGE);
    message.kind = kind;
    message.content = body;
    enqueue(message);
}

void GameMessageFacade::askToQuitRoom(QB_APP_Game_Proxy::RpcCallback onAnswer) {
    QB_APP_Game_Proxy::instance().send_rpc(request(QB_CMD_APPLY_TRY_QUIT_ROOM), std::move(onAnswer));
}

void GameMessageFacade::askForOtherRoom(std::int64_t blind, QB_APP_Game_Proxy::RpcCallback onAnswer) {
    // This goes to the data center rather than the game server. Its message has a field of its own
    // for the current room, so request() can't fill it.
    QB_GetChangeMatchRoom_Request message;
    message.userId = playerProfile().get_user_id();
    message.blind = blind;
    message.currentRoomId = playerProfile().get_room_id();
    QB_APP_DCenter_Proxy::instance().send_rpc(message, std::move(onAnswer));
}

void GameMessageFacade::sendReconnectStatmsg() {
    callDiagnosticsApi("sendReconnectStatmsg", "Other", "debugRec");
}

void GameMessageFacade::sendLogFailuremsgLog(const std::string& key, const std::string& action) {
    const std::string failures = settings().getString(key);
    if (failures.empty())
        return;
    // Removed before the call, so these failures are not sent twice and later ones start a new
    // list.
    settings().remove(key);
    // The stored text is already JSON, so it is passed on as it stands instead of being quoted as
    // a string.
    callDiagnosticsApi("sendGameFailuremsgLog", "Other", action, JsonText::verbatim(failures));
}

void GameMessageFacade::saveLogConnectFailLocal(int reason, const std::string& key) {
    // The list is read, extended by one object and written back whole, so it grows with each call
    // until sendLogFailuremsgLog takes it. Both must be given the same key.
    JsonText failures = JsonText::array(Json::parse(settings().getString(key)).items());
    failures.push(JsonText::object({{"host", playerProfile().get_gamesvr_hostname()},
                                    {"reason", reason},
                                    {"nettype", getNetworkType()},
                                    {"netReachable", isNetworkReachable()}}));
    settings().set(key, failures.text());
}
