/*
 * Turns messages into numbered frames and received frames back into message objects. Decoding
 * reads the body twice: first for the command id alone, then in full by the class that id and the
 * frame type select. The sequence counter is the one piece of state; the rest works on its
 * arguments.
 */
#include "net/protocol/QB_Client_Parser.h"

#include "net/protocol/QB_APP_Factory.h"
#include "net/protocol/SessionMessages.h"

#include <fmt/format.h>

namespace {

std::unique_ptr<QB_Message> emptyMessage(FrameType type, std::int32_t cmd) {
    // Tested before the direction, so a report gets its class in a frame of any type.
    if (cmd == QB_CMD_NETWORK_REPORT)
        return std::make_unique<QB_NetworkReport>();
    auto message = isRequest(type) ? QB_APP_Factory::make_request(cmd) : QB_APP_Factory::make_response(cmd);
    return message ? std::move(message) : std::make_unique<QB_Message>();
}

} // namespace

std::optional<Frame> QB_Client_Parser::makeSocketRequest(FrameType type, const QB_Message& message) {
    // Incremented before use: after a reset the first frame carries 1, not 0.
    return message.toFrame(type, ++m_sequence);
}

Frame QB_Client_Parser::makeAck(const QB_Message& received) {
    auto answer = QB_APP_Factory::make_response(received.cmd);
    if (!answer)
        answer = std::make_unique<QB_Response>(received.cmd);
    // A default answer has result 0, so the acknowledgement reports success. It repeats the
    // received sequence id and leaves m_sequence alone.
    return answer->toFrame(answerTypeOf(received.frameType), received.sequenceId).value();
}

std::optional<std::int32_t> QB_Client_Parser::decode_cmd_type(std::string_view body) {
    QB_Message bare;
    return bare.decode(body) ? std::optional(bare.cmd) : std::nullopt;
}

std::unique_ptr<QB_Message> QB_Client_Parser::decode_repsonse(const Frame& frame) {
    const auto cmd = decode_cmd_type(frame.body);
    if (!cmd)
        return nullptr;
    auto message = emptyMessage(frame.type, *cmd);
    return message->fromFrame(frame) ? std::move(message) : nullptr;
}

std::string QB_Client_Parser::hexdump(std::string_view label, std::string_view bytes) {
    constexpr std::size_t kBytesPerLine = 16;
    constexpr std::size_t kLongestText = 102000;
    std::string text = fmt::format("{}:\n", label);
    for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine) {
        // Tested before each line, so the text can pass the limit by one line before it is cut.
        if (text.size() > kLongestText)
            return text + "(cut)\n";
        text += fmt::format("{:04x} ", offset);
        for (const std::uint8_t byte : bytes.substr(offset, kBytesPerLine))
            text += fmt::format(" {:02x}", byte);
        text += '\n';
    }
    return text;
}
