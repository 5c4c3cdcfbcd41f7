#pragma once

#include "net/protocol/QB_Message.h"

#include <atomic>

/// The frame codec of one connection: it numbers what is sent and finds the class of what is received. Any thread.
class QB_Client_Parser {
public:
    /// A frame under the next sequence id, which is used up even when the message cannot be framed.
    std::optional<Frame> makeSocketRequest(FrameType type, const QB_Message& message);
    /// The next frame carries 1 again.
    void reset() { m_sequence = 0; }

    /// The acknowledgement of a received request or notify.
    static Frame makeAck(const QB_Message& received);

    static std::optional<std::int32_t> decode_cmd_type(std::string_view body);
    /// The message in a frame of either direction; null when it cannot be decoded.
    static std::unique_ptr<QB_Message> decode_repsonse(const Frame& frame);

    /// Sixteen bytes to a line, for debugging.
    static std::string hexdump(std::string_view label, std::string_view bytes);

private:
    std::atomic<std::int32_t> m_sequence = 0;
};
