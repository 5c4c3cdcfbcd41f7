/*
 * Describes message bodies as lists of fields. Each fields function names the members in the order
 * they travel, and MessageOf runs that one list both to write and to read, after the part that
 * WireBase contributes: the command id, and for most answers a 16-bit result. Changing the order,
 * a member's width or a count's type therefore changes both directions at once, and the other end
 * has to match. A class that names no command in its MessageOf base has cmd 0 until one is passed
 * to the constructor or decoded.
 */
#pragma once

#include "net/protocol/QB_Message.h"

#include <cstdlib>

// The part of the protocol that the servers speak among themselves.

struct QB_SessionSilentRequest : MessageOf<QB_SessionSilentRequest, QB_Message> {
    using MessageOf::MessageOf;

    std::uint16_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_RPC_Request : MessageOf<QB_RPC_Request, QB_Message> {
    using MessageOf::MessageOf;

    std::string payload;

    static void fields(auto& m, auto& io) { io(m.payload); }
};

struct QB_RPC_Response : MessageOf<QB_RPC_Response, QB_Response> {
    using MessageOf::MessageOf;

    std::string payload;

    static void fields(auto& m, auto& io) { io(m.payload); }
};

struct QB_SiteRegisterBusRequest : MessageOf<QB_SiteRegisterBusRequest, QB_Message> {
    using MessageOf::MessageOf;

    std::string siteName;

    static void fields(auto& m, auto& io) { io(m.siteName); }
};

// MessageOf finds WireBase through Self, so the alias below makes write and read go straight to
// the command id and skip the result of QB_Response. The body is the command id and then value.
// The inherited result stays 0 after decoding and says nothing about success.
struct QB_SiteRegisterBusResponse : MessageOf<QB_SiteRegisterBusResponse, QB_Response> {
    using MessageOf::MessageOf;

    using WireBase = QB_Message; // it carries no result

    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_SiteToBusTransmitRequest : MessageOf<QB_SiteToBusTransmitRequest, QB_Message> {
    using MessageOf::MessageOf;

    std::string text1;
    std::string text2;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int32_t value4 = 0;
    std::int32_t value5 = 0;
    std::string block;

    static void fields(auto& m, auto& io) {
        // The block names a 32-bit count of its own, while the two texts at the front use the
        // coder's usual one.
        io(m.text1, m.text2, m.value1, m.value2, m.value3, m.value4, m.value5, counted<std::int32_t>(m.block));
    }
};

// One database cell, kept as the text that travelled. The type is chosen by the caller, who picks
// an accessor; nothing in the cell records which one fits.
struct QB_DB_Value {
    std::string value;

    // Reads leading digits and stops at the first other character: "12ab" gives 12, while an empty
    // or non-numeric text gives 0. A stored 0 and a missing number therefore look the same.
    int as_int() const { return static_cast<int>(std::strtol(value.c_str(), nullptr, 10)); }
    // Keeps the low 16 bits of the int: "70000" gives 70000 - 65536 = 4464.
    std::int16_t as_tinyint() const { return static_cast<std::int16_t>(as_int()); }
    // Unsigned: a text of "-1" gives 18446744073709551615, not a negative number.
    std::uint64_t as_bigint() const { return std::strtoull(value.c_str(), nullptr, 10); }
    // A reference into this cell, valid as long as the cell lives and is not changed.
    const std::string& as_string() const { return value; }

    static void fields(auto& m, auto& io) { io(m.value); }
};

// Cells are found by position alone, as no column names travel. Each row has its own count, so
// rows of one answer may differ in length; check the size before indexing.
struct QB_DB_Row {
    std::vector<QB_DB_Value> values;

    static void fields(auto& m, auto& io) { io(counted<std::int32_t>(m.values)); }
};

struct QB_CommQuery_Request : MessageOf<QB_CommQuery_Request, QB_Message, QB_CMD_COMMON_QUERY> {
    std::string query;
    std::vector<std::string> arguments;

    // The arguments travel apart from the query text, under a count of one byte. A list too long
    // for that count makes encode() return nothing.
    static void fields(auto& m, auto& io) { io(m.query, counted<std::int8_t>(m.arguments)); }
};

struct QB_CommQuery_Response : MessageOf<QB_CommQuery_Response, QB_Response, QB_CMD_COMMON_QUERY> {
    std::vector<QB_DB_Row> rows;

    // Counts nest: the number of rows comes first, then for each row its number of cells and the
    // cells. Having no rows is a valid answer, distinct from a nonzero result.
    static void fields(auto& m, auto& io) { io(counted<std::int32_t>(m.rows)); }
};

struct QB_AddPlayerChips_Request : MessageOf<QB_AddPlayerChips_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value1 = 0;
    std::int64_t value2 = 0;
    std::int8_t value3 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3); }
};

struct QB_AddPlayerChips_Response : MessageOf<QB_AddPlayerChips_Response, QB_Response> {
    using MessageOf::MessageOf;

    std::int64_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_GameRoomEmpty_Response : MessageOf<QB_GameRoomEmpty_Response, QB_Response> {
    using MessageOf::MessageOf;

    std::int8_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

// The 64-bit value stands third here but last in QB_UserLeaveGame_Request, which otherwise has the
// same widths, so one layout cannot stand in for the other.
struct QB_UserJoinGame_Request : MessageOf<QB_UserJoinGame_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int64_t value3 = 0;
    std::int32_t value4 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.value4); }
};

struct QB_UserLeaveGame_Request : MessageOf<QB_UserLeaveGame_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    std::int64_t value4 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.value4); }
};

struct QB_UserEnterRoom_Request : MessageOf<QB_UserEnterRoom_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int64_t value3 = 0;

    static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3); }
};

struct QB_GameSvrStart_Request : MessageOf<QB_GameSvrStart_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_OpenGameRoom_Request : MessageOf<QB_OpenGameRoom_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

struct QB_GetGameSvrInstance_Request : MessageOf<QB_GetGameSvrInstance_Request, QB_Request> {
    using MessageOf::MessageOf;

    std::string text;

    static void fields(auto& m, auto& io) { io(m.text); }
};

struct QB_GetGameSvrInstance_Response : MessageOf<QB_GetGameSvrInstance_Response, QB_Response> {
    using MessageOf::MessageOf;

    std::vector<std::int16_t> instances;

    // The 16-bit type here is that of the count; it happens to match the type of the elements.
    static void fields(auto& m, auto& io) { io(counted<std::int16_t>(m.instances)); }
};

struct QB_SubmitGameResult_Request : MessageOf<QB_SubmitGameResult_Request, QB_Request> {
    using MessageOf::MessageOf;

    // An element of the list below, not a message: it has a fields function but no command id, and
    // is coded in place for each player.
    struct PlayerGameResult {
        std::int32_t value1 = 0;
        std::int64_t value2 = 0;
        std::int32_t value3 = 0;
        std::int8_t value4 = 0;

        static void fields(auto& m, auto& io) { io(m.value1, m.value2, m.value3, m.value4); }
    };

    std::string text;
    std::vector<PlayerGameResult> results;

    static void fields(auto& m, auto& io) { io(m.text, counted<std::int32_t>(m.results)); }
};
