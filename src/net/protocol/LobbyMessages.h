/*
 * Declares the bodies of the lobby's messages as plain records. Each record's fields function
 * gives the wire order once, and FieldWriter and FieldReader both run through it, so reordering or
 * resizing a field changes the format in both directions and must be matched by the peer. Several
 * records serve more than one command; there the message's cmd, and not its class, tells what is
 * asked or answered.
 */
#pragma once

#include "net/protocol/QB_Message.h"

// What the data center pushes, and the lobby's calls to it.

struct QB_PlayerChipsChange_Request : MessageOf<QB_PlayerChipsChange_Request, QB_Request, QB_CMD_PLAYER_CHIPS_CHANGE> {
    std::int32_t userId = 0;
    std::int8_t reason = 0;
    std::uint64_t totalChips = 0;
    std::uint64_t secondAmount = 0;
    std::uint64_t chipsOutsideRoom = 0;

    // Nothing marks the fields on the wire; they are told apart by position and width alone, here
    // 4 + 1 + 8 + 8 + 8 = 29 bytes.
    static void fields(auto& m, auto& io) { io(m.userId, m.reason, m.totalChips, m.secondAmount, m.chipsOutsideRoom); }
};

struct QB_PlayerCoinsChange_Request : MessageOf<QB_PlayerCoinsChange_Request, QB_Request, QB_CMD_PLAYER_COINS_CHANGE> {
    std::int32_t value = 0;
    std::int8_t reason = 0;
    std::uint64_t coins = 0;

    static void fields(auto& m, auto& io) { io(m.value, m.reason, m.coins); }
};

struct QB_PlayerUpgrade_Request : MessageOf<QB_PlayerUpgrade_Request, QB_Request, QB_CMD_PLAYER_UPGRADE> {
    std::int32_t userId = 0;
    std::int32_t level = 0;
    std::uint64_t experience = 0;
    std::uint64_t nextLevelExperience = 0;
    std::uint64_t value = 0;

    static void fields(auto& m, auto& io) { io(m.userId, m.level, m.experience, m.nextLevelExperience, m.value); }
};

/// The relief is granted while the count has not passed the limit.
struct QB_UserBankrupt_Request : MessageOf<QB_UserBankrupt_Request, QB_Request, QB_CMD_USER_BANKRUPT> {
    std::int8_t reliefCount = 0;
    std::int64_t reliefAmount = 0;
    // Unsigned, unlike the count, so the two must be compared with their signs in mind: the limit
    // can reach 255, the count only 127.
    std::uint8_t reliefLimit = 0;

    static void fields(auto& m, auto& io) { io(m.reliefCount, m.reliefAmount, m.reliefLimit); }
};

/// The kinds of the data center's free-form notice.
enum class USER_COMMON_MSG_NOTIFY_TYPE : std::int16_t {
    // These numbers travel in notifyType, so they must stay as the sender has them.
    SystemMessage = 1,
    GiftMessage = 2,
    ActivityUpdate = 10,
    ActivityAward = 11,
    Broadcast = 12,
    NewActivity = 13,
    FeedbackAnswered = 21,
};

struct QB_UserCommNotify_Request : MessageOf<QB_UserCommNotify_Request, QB_Request, QB_CMD_USER_COMM_NOTIFY> {
    // Held as a plain number, so it needs a cast before it is compared with
    // USER_COMMON_MSG_NOTIFY_TYPE, and it can hold a kind that the enum does not list.
    std::int16_t notifyType = 0;
    std::int32_t value = 0;
    std::string content;

    static void fields(auto& m, auto& io) { io(m.notifyType, m.value, m.content); }
};

struct QB_PlayerLoginElsewhere_Request
    : MessageOf<QB_PlayerLoginElsewhere_Request, QB_Request, QB_CMD_PLAYER_LOGIN_ELSEWHERE> {
    std::int8_t value = 0;
    std::string text;

    // Both fields or neither: an empty rest leaves 0 and an empty text, while a lone byte fills
    // value and then fails the reader at the text's count. Writing puts out both, at least 3
    // bytes.
    static void fields(auto& m, auto& io) { io.optionalTail(m.value, m.text); }
};

struct QB_PlayerGameOver_Request : MessageOf<QB_PlayerGameOver_Request, QB_Request, QB_CMD_PLAYER_GAME_OVER> {
    std::int32_t value = 0;
    std::int32_t gameValue1 = 0;
    std::int64_t blind = 0;
    std::uint8_t gameValue3 = 0;
    std::uint8_t gameValue4 = 0;
    std::int64_t result = 0;

    static void fields(auto& m, auto& io) {
        io(m.value, m.gameValue1, m.blind, m.gameValue3, m.gameValue4);
        // Must stay last, since the reader takes any bytes left after the first 18 as the result.
        // When they are missing, result keeps its 0, which looks the same as a result of 0 that
        // was sent.
        io.optionalTail(m.result);
    }
};

/// The player still sits at a table.
struct QB_UserGameRoomInfo_Request : MessageOf<QB_UserGameRoomInfo_Request, QB_Request, QB_CMD_USER_GAME_ROOM_INFO> {
    std::int32_t roomId = 0;
    std::int64_t value1 = 0;
    std::uint8_t value2 = 0;
    std::uint8_t value3 = 0;
    std::string text;

    static void fields(auto& m, auto& io) { io(m.roomId, m.value1, m.value2, m.value3, m.text); }
};

struct QB_PlayerCharmUpgrad_Request : MessageOf<QB_PlayerCharmUpgrad_Request, QB_Request, QB_CMD_PLAYER_CHARM_UPGRADE> {
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::uint64_t value3 = 0;
    std::uint64_t value4 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.value4); }
};

/// Asks for the room list or for a quick match, of either mode.
struct QB_GetRoomList_Request : MessageOf<QB_GetRoomList_Request, QB_Request, QB_CMD_GET_ROOM_LIST> {
    using MessageOf::MessageOf;

    // The same single field goes out for the list and for the quick match, so a request must carry
    // the right cmd to get the right kind of answer.
    std::int32_t userId = 0;

    static void fields(auto& m, auto& io) { io(m.userId); }
};

/// Also QB_CMD_GET_BLIND_MATCH_SILENT_ROOM.
struct QB_GetBlindMatchRoom_Request : MessageOf<QB_GetBlindMatchRoom_Request, QB_Request, QB_CMD_GET_BLIND_MATCH_ROOM> {
    using MessageOf::MessageOf;

    std::int32_t userId = 0;
    std::int64_t blind = 0;

    static void fields(auto& m, auto& io) { io(m.userId, m.blind); }
};

struct QB_GetChangeMatchRoom_Request
    : MessageOf<QB_GetChangeMatchRoom_Request, QB_Request, QB_CMD_GET_CHANGE_MATCH_ROOM> {
    std::int32_t userId = 0;
    std::int64_t blind = 0;
    // Follows the two fields shared with QB_GetBlindMatchRoom_Request, so the first 12 bytes of
    // both requests are laid out alike.
    std::int32_t currentRoomId = 0;

    static void fields(auto& m, auto& io) { io(m.userId, m.blind, m.currentRoomId); }
};

/// Also answers QB_CMD_GET_SILENT_ROOM_LIST.
struct QB_GetRoomList_Response : MessageOf<QB_GetRoomList_Response, QB_Response, QB_CMD_GET_ROOM_LIST> {
    using MessageOf::MessageOf;

    struct RoomInfo {
        std::int64_t blind = 0;
        std::int64_t carry = 0;
        std::int32_t onlineCount = 0;
        std::uint8_t level = 0;

        // One room takes 8 + 8 + 4 + 1 = 21 bytes.
        static void fields(auto& m, auto& io) { io(m.blind, m.carry, m.onlineCount, m.level); }
    };

    struct TypeRoomList {
        std::uint8_t type = 0;
        // The count has 8 bits, so a type holds at most 255 rooms; one more fails the encoding.
        std::vector<RoomInfo> rooms;

        static void fields(auto& m, auto& io) { io(m.type, m.rooms); }
    };

    // Also the default of seatFlag, so an answer in which nobody sets the flag says that the
    // player has no seat.
    static constexpr std::uint8_t kNotSeated = 255;

    // The frame's limit is reached before the count's: a group of 255 rooms takes 2 + 255 * 21 =
    // 5357 bytes, and eight of them take 42856, above the 40960 that a body may have.
    std::vector<TypeRoomList> groups;
    std::int64_t freshRoomChipsLimit = 0;
    std::int64_t secondValue = 0;
    std::uint8_t seatFlag = kNotSeated; // or the GAME_MODE of the table where the player still sits

    static void fields(auto& m, auto& io) { io(m.groups, m.freshRoomChipsLimit, m.secondValue, m.seatFlag); }
};

/// Answers every kind of match request.
struct QB_GetAutoMatchRoom_Response : MessageOf<QB_GetAutoMatchRoom_Response, QB_Response, QB_CMD_GET_AUTO_MATCH_ROOM> {
    using MessageOf::MessageOf;

    std::int32_t roomId = 0;
    std::string address; // the game server, as "host:port"
    std::int8_t value = 0;

    // The address has its own 16-bit count, so value sits at no fixed offset: with the nine
    // characters of "host:port" it is the byte after 4 + 2 + 9.
    static void fields(auto& m, auto& io) { io(m.roomId, m.address, m.value); }
};
