/*
 * Turns frames into bytes and a stream of bytes back into frames. FrameReader gathers input
 * through append, and next cuts off one frame per call, so a caller repeats it until nothing comes
 * back and then looks at isCorrupt.
 */
#include "net/protocol/Frame.h"

#include "net/protocol/FieldCoding.h"

#include <algorithm>

bool isServerFrameType(FrameType type) {
    using enum FrameType;
    constexpr FrameType kSentByServers[] = {Request, Notify, RequestAnswer, HeartbeatAnswer, NotifyAnswer};
    return std::ranges::find(kSentByServers, type) != std::end(kSentByServers);
}

std::optional<QB_Msg_Header> decode_header(std::string_view bytes, FrameSource source) {
    QB_Msg_Header header;
    FieldReader reader(bytes);
    reader(header);
    // The check word is the OR of the other three fields: sequence 1, length 2 and type 0x4005
    // give 0x4007.
    if (!reader.ok() || header.checkWord != header.expectedCheckWord() || header.bodyLength > header.kMaxBodyLength)
        return std::nullopt;
    // A session event from the wire would pass for the client's own.
    if (source == FrameSource::Server && !isServerFrameType(header.type))
        return std::nullopt;
    return header;
}

std::string Frame::bytes() const {
    QB_Msg_Header header{sequenceId, static_cast<std::uint32_t>(body.size()), type};
    header.checkWord = header.expectedCheckWord();
    FieldWriter writer;
    writer(header);
    return writer.bytes() + body;
}

void FrameReader::append(std::string_view bytes) {
    // Consumed bytes are erased here and not in next, which can so step through many frames
    // without moving the buffer.
    m_buffer.erase(0, std::exchange(m_consumed, 0));
    m_buffer.append(bytes);
}

std::optional<Frame> FrameReader::next() {
    const std::string_view unread = std::string_view(m_buffer).substr(m_consumed);
    if (unread.size() < QB_Msg_Header::kSize)
        return std::nullopt;
    const auto header = decode_header(unread, m_source);
    // At least 16 bytes are present, so a refusal means a bad header and not a short one.
    m_corrupt = !header;
    if (!header || unread.size() < header->kSize + header->bodyLength)
        return std::nullopt;
    m_consumed += header->kSize + header->bodyLength;
    return Frame{header->sequenceId, header->type, std::string(unread.substr(header->kSize, header->bodyLength))};
}
