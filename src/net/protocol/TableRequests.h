/*
 * Declares the bodies of the client's requests as plain data, each with one `fields` function that
 * lists its members in wire order. Because `m` can bind to a const or a mutable object, the same
 * list can serve writing and reading. Reordering a list, or changing a member's width or count
 * type, therefore changes the protocol and not just the struct. The command comes from the
 * template argument, or from the inherited constructor where one struct serves several commands.
 */
#pragma once

#include "net/protocol/QB_Message.h"
#include "net/protocol/TableRecords.h"

// What the client asks of the game server. A request without fields of its own is a plain QB_Game_Msg.

struct QB_EnterRoom_Request : MessageOf<QB_EnterRoom_Request, QB_Game_Msg, QB_CMD_ENTER_AREA> {
    std::int8_t flag1 = 0;
    std::int8_t flag2 = 0;
    std::string name;
    std::string text;

    static void fields(auto& m, auto& io) {
        // The count type is named here, `uint8_t`, while the other clipped texts in these requests
        // use the default.
        io(m.flag1, m.flag2, clipped<std::uint8_t>(m.name, kLongestShortText));
        // The tail has to stay last: with another field behind it, a reader could not tell whether
        // it had been left out.
        io.optionalTail(m.text);
    }
};

struct QB_ApplyFlushRoom_Request : MessageOf<QB_ApplyFlushRoom_Request, QB_Game_Msg, QB_CMD_APPLY_FLUSHROOM> {
    std::string name;

    static void fields(auto& m, auto& io) { io(clipped(m.name, kLongestShortText)); }
};

struct QB_ApplySeat_Request : MessageOf<QB_ApplySeat_Request, QB_Game_Msg, QB_CMD_APPLY_SEAT> {
    // Unsigned, unlike the seats in the records. 255, the largest value of the byte, is what goes
    // out when the caller sets no seat.
    std::uint8_t seat = 255;
    std::int8_t flag = 0;

    static void fields(auto& m, auto& io) { io(m.seat, m.flag); }
};

/// Also QB_CMD_APPLY_KNOCK_AFTER_DISCARD.
struct QB_ApplyDiscardCard_Request : MessageOf<QB_ApplyDiscardCard_Request, QB_Game_Msg, QB_CMD_APPLY_DISCARD_CARD> {
    using MessageOf::MessageOf;

    PokerCard card;

    static void fields(auto& m, auto& io) { io(m.card); }
};

struct QB_ApplyKnock_Request : MessageOf<QB_ApplyKnock_Request, QB_Game_Msg, QB_CMD_APPLY_KNOCK> {
    PokerCard card;

    static void fields(auto& m, auto& io) { io(m.card); }
};

/// Also QB_CMD_APPLY_POST_CARD.
struct QB_ApplyEatCard_Request : MessageOf<QB_ApplyEatCard_Request, QB_Game_Msg, QB_CMD_APPLY_EAT_CARD> {
    using MessageOf::MessageOf;

    PostCombination meld;

    static void fields(auto& m, auto& io) { io(m.meld); }
};

struct QB_ApplyFaceShow_Request : MessageOf<QB_ApplyFaceShow_Request, QB_Game_Msg, QB_CMD_APPLY_FACESHOW> {
    std::uint8_t faceId = 0;

    static void fields(auto& m, auto& io) { io(m.faceId); }
};

struct QB_ApplyChat_Request : MessageOf<QB_ApplyChat_Request, QB_Game_Msg, QB_CMD_APPLY_CHAT> {
    // Left at 0, the text is free text; `kChatPhrase` makes it the key of a ready-made phrase.
    std::int8_t kind = 0;
    std::string text;

    static void fields(auto& m, auto& io) { io(m.kind, clipped(m.text, kLongestShortText)); }
};

struct QB_ApplyUseProps_Request : MessageOf<QB_ApplyUseProps_Request, QB_Game_Msg, QB_CMD_APPLY_USE_PROPS> {
    std::int32_t targetUserId = 0;
    std::string propName;

    static void fields(auto& m, auto& io) { io(m.targetUserId, m.propName); }
};

struct QB_ApplyPresentChips_Request : MessageOf<QB_ApplyPresentChips_Request, QB_Game_Msg, QB_CMD_APPLY_PRESENT_CHIPS> {
    std::int32_t targetUserId = 0;
    std::int64_t amount = 0;

    static void fields(auto& m, auto& io) { io(m.targetUserId, m.amount); }
};

struct QB_ApplyPresentGiftNewInter_Request
    : MessageOf<QB_ApplyPresentGiftNewInter_Request, QB_Game_Msg, QB_CMD_APPLY_PRESENT_GIFT_NEWINTER> {
    std::int32_t giftId = 0;
    std::string giftImageUrl;
    std::vector<std::int32_t> targetUserIds;

    // The count is 16 bits wide here but an `int8_t` in QB_ApplyPresentGift_Request, so the two
    // lists are not interchangeable on the wire.
    static void fields(auto& m, auto& io) { io(m.giftId, m.giftImageUrl, counted<std::uint16_t>(m.targetUserIds)); }
};

struct QB_ApplyTransmitMessage_Request
    : MessageOf<QB_ApplyTransmitMessage_Request, QB_Game_Msg, QB_CMD_APPLY_TRANSMIT_MESSAGE> {
    // Starts as 0, which is none of the enumerators, since they begin at 1; the sender has to
    // choose one.
    TransmitKind kind = {};
    std::uint16_t value = 0;
    std::string content;
    std::vector<std::int32_t> values;

    static void fields(auto& m, auto& io) { io(m.kind, m.value, m.content, counted<std::int16_t>(m.values)); }
};

struct QB_GrabRoomChrismasPresent_Request
    : MessageOf<QB_GrabRoomChrismasPresent_Request, QB_Game_Msg, QB_CMD_GRAB_ROOM_CHRISMAS_PRESENT> {
    std::uint16_t value = 0;
    std::string text;

    static void fields(auto& m, auto& io) { io(m.value, m.text); }
};

// No command is fixed in the template arguments, so the inherited constructors are there for the
// caller to give one.
struct QB_ApplyRushKnock_Request : MessageOf<QB_ApplyRushKnock_Request, QB_Game_Msg> {
    using MessageOf::MessageOf;

    RushKnockInfo offer;

    // RushKnockInfo lists its own fields, so a change there changes this request as well.
    static void fields(auto& m, auto& io) { io(m.offer); }
};

struct QB_ApplyPresentGift_Request : MessageOf<QB_ApplyPresentGift_Request, QB_Game_Msg> {
    using MessageOf::MessageOf;

    std::int32_t giftId = 0;
    std::vector<std::int32_t> targetUserIds;

    // An `int8_t` count reaches 127 at most, which bounds how many targets one request can name.
    static void fields(auto& m, auto& io) { io(m.giftId, counted<std::int8_t>(m.targetUserIds)); }
};
