#pragma once

#include "net/protocol/QB_Client_Parser.h"

/// A frame on its way out.
struct SocketRequest {
    enum class Kind { AwaitsAnswer = 1, OneWay };

    Kind kind = Kind::OneWay;
    Frame frame;
    /// The engine's clock at the moment of sending.
    double sentAt = 0;
};

/// A received frame, or the end of a request that got none.
struct SocketResponse {
    static constexpr int kAnswered = 200;
    static constexpr int kTimedOut = 10001;

    int code = kAnswered;
    /// Whether it completes the tracked request of its sequence id.
    bool hasRequest = false;
    Frame frame;

    /// Nothing after a time-out, or when the frame does not hold such a message.
    template <class Message = QB_Response>
    std::optional<Message> answer() const {
        const auto decoded = QB_Client_Parser::decode_repsonse(frame);
        const Message* typed = decoded ? decoded->template as<Message>() : nullptr;
        return typed ? std::optional(*typed) : std::nullopt;
    }
};
