#pragma once

#include "data/HandlerTable.h"
#include "data/records/GiftData.h"
#include "game/service/TableCommand.h"
#include "net/protocol/TableRequests.h"
#include "net/socket/QB_APP_Game_Proxy.h"

/// The table's end of the wire: it passes on what the servers say about the table, and builds the table's requests.
class GameMessageFacade : private HandlerTarget {
public:
    /// Each of the commands reaches `onMessage`, from the server that sends it.
    GameMessageFacade(std::span<const TableCommand> commands, MessageHandler onMessage)
        : m_commands(commands), m_onMessage(std::move(onMessage)) {}

    void regesterServer();
    void unRegesterServer();

    // Written at once, and lost when there is no line.
    /// False when the login can't be framed (a token too long for a frame).
    bool send_QB_CMD_USER_TOKEN_LOGIN_GAMESVR();
    void send_QB_CMD_ENTER_AREA(bool flag1, bool flag2);
    void send_QB_CMD_APPLY_FLUSHROOM();
    void send_QB_CMD_APPLY_GAME_READY();
    void send_QB_CMD_APPLY_START_EASY();
    void send_QB_CMD_APPLY_TRUSTEE_OFF();

    // Queued until answered.
    void send_QB_CMD_APPLY_TRUSTEE_ON();
    void send_apply_quit_room();
    void send_QB_CMD_APPLY_SEAT(int seat, bool flag);
    void send_QB_CMD_APPLY_STANDUP();
    void send_QB_CMD_APPLY_DIG_CARD();
    void send_QB_CMD_APPLY_PICK_CARD();
    void send_QB_CMD_APPLY_TRY_KNOCK();
    void send_QB_CMD_APPLY_DISCARD_CARD(const PokerCard& card);
    void send_QB_CMD_APPLY_KNOCK_AFTER_DISCARD(const PokerCard& card);
    void send_QB_CMD_APPLY_KNOCK(const PokerCard& card);
    void send_QB_CMD_APPLY_EAT_CARD(const PostCombination& meld);
    void send_QB_CMD_APPLY_POST_CARD(const PostCombination& meld);
    void send_QB_CMD_APPLY_FACESHOW(std::uint8_t faceId);
    void send_QB_CMD_APPLY_CHAT(const std::string& text, std::int8_t kind);
    void send_QB_CMD_APPLY_USE_PROPS(std::int32_t targetUserId, const std::string& propName);
    void send_QB_CMD_APPLY_PRESENT_CHIPS(std::int32_t targetUserId, std::int64_t amount);
    void send_QB_CMD_APPLY_PRESENT_GIFT(const std::vector<std::int32_t>& targetUserIds, const GiftData& gift);
    void send_QB_CMD_APPLY_TRANSMIT_MESSAGE(TransmitKind kind, const std::string& body);
    /// The game server has no command for it.
    void send_QB_CMD_APPLY_RUSH_KNOCK(const RushKnockInfo&) {}

    // Remote calls.
    void askToQuitRoom(QB_APP_Game_Proxy::RpcCallback onAnswer);
    void askForOtherRoom(std::int64_t blind, QB_APP_Game_Proxy::RpcCallback onAnswer);

    // Diagnostics.
    static void sendReconnectStatmsg();
    /// Sends the failures kept under the key, if any, and forgets them.
    static void sendLogFailuremsgLog(const std::string& key, const std::string& action);
    static void saveLogConnectFailLocal(int reason, const std::string& key);

private:
    const std::span<const TableCommand> m_commands;
    const MessageHandler m_onMessage;
    engine::Subscriptions m_commandHandlers;
};
