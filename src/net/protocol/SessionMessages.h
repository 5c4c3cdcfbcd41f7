#pragma once

#include "net/protocol/QB_Message.h"

struct QB_Heartbeat_Response : MessageOf<QB_Heartbeat_Response, QB_Response, QB_CMD_HEARTBEAT> {
    std::uint8_t value = 30;

    static void fields(auto& m, auto& io) { io(m.value); }
};

/// The game server's measure of the line; the higher, the worse.
struct QB_NetworkReport : MessageOf<QB_NetworkReport, QB_Message, QB_CMD_NETWORK_REPORT> {
    std::optional<std::uint16_t> value;

    static void fields(auto& m, auto& io) { io(m.value); }
};

/// Connecting or the handshake failed.
struct QB_SessionCloseRequest : MessageOf<QB_SessionCloseRequest, QB_Message, QB_CMD_SESSION_FAIL> {
    std::int32_t errorNumber = 0;

    static void fields(auto& m, auto& io) { io(m.errorNumber); }
};

/// Also QB_CMD_USER_TOKEN_LOGIN_GAMESVR.
struct QB_UserTokenLogin_Request : MessageOf<QB_UserTokenLogin_Request, QB_Request, QB_CMD_USER_TOKEN_LOGIN_DCENTER> {
    using MessageOf::MessageOf;

    std::string token;

    static void fields(auto& m, auto& io) { io(m.token); }
};

/// Also QB_CMD_USER_LOGIN_GAMESVR.
struct QB_UserLogin_Request : MessageOf<QB_UserLogin_Request, QB_Request, QB_CMD_USER_LOGIN_DCENTER> {
    using MessageOf::MessageOf;

    std::int32_t value = 0;

    static void fields(auto& m, auto& io) { io(m.value); }
};

/// The result of QB_CMD_USER_LOGIN_GAMESVR, which comes as an answer or as a push: either way the 16 bits after the
/// command id. Nothing for a message of another class.
inline std::optional<std::uint16_t> loginResult(const QB_Message& message) {
    if (const auto* answer = message.as<QB_Response>())
        return answer->result;
    if (const auto* push = message.as<QB_UserLogin_Request>())
        return static_cast<std::uint16_t>(push->value >> 16);
    return std::nullopt;
}
