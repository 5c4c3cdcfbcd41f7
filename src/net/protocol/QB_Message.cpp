/*
 * Carries a message between its fields, its body and its frame. The virtual write and read supply
 * the fields, so a subclass changes the body without touching the steps here.
 */
#include "net/protocol/QB_Message.h"

std::size_t QB_Message::encode_length() const {
    FieldWriter writer;
    write(writer);
    return writer.bytes().size();
}

std::optional<std::string> QB_Message::encode() const {
    FieldWriter writer;
    write(writer);
    return writer.ok() ? std::optional(writer.bytes()) : std::nullopt;
}

bool QB_Message::decode(std::string_view body) {
    FieldReader reader(body);
    read(reader);
    return reader.ok();
}

std::optional<Frame> QB_Message::toFrame(FrameType type, std::int32_t sequence) const {
    auto body = encode();
    if (!body || body->size() > QB_Msg_Header::kMaxBodyLength)
        return std::nullopt;
    return Frame{sequence, type, std::move(*body)};
}

bool QB_Message::fromFrame(const Frame& frame) {
    // The header values are stored first, so they are set even when the body then fails to decode.
    frameType = frame.type;
    sequenceId = frame.sequenceId;
    return decode(frame.body);
}

std::optional<std::string> QB_Message::dump() const {
    const auto frame = toFrame(frameType, sequenceId);
    return frame ? std::optional(frame->bytes()) : std::nullopt;
}

bool QB_Message::recover(std::string_view frameBytes) {
    FrameReader reader;
    reader.append(frameBytes);
    // Takes the first frame; bytes after it are left unread.
    const auto frame = reader.next();
    return frame && fromFrame(*frame);
}

void QB_Response::do_resp_callback() {
    if (routing.callbackHandler)
        routing.callbackHandler(request.get(), *this);
    // Dropped after the handler has run, since the handler gets a bare pointer to it, or null when
    // no request is known.
    request.reset();
}
