#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class FrameType : std::uint32_t {
    /// Made by the socket client itself; never on the wire.
    SessionEvent = 0x4000,
    /// Of a message that did not come in a frame.
    Unset = 0x4001,
    Request = 0x4002,
    Heartbeat = 0x4004,
    Notify = 0x4005,
    RequestAnswer = 0x8002,
    HeartbeatAnswer = 0x8004,
    NotifyAnswer = 0x8005,
};

inline bool isRequest(FrameType type) {
    return static_cast<std::uint32_t>(type) & 0x4000;
}

inline bool isAnswer(FrameType type) {
    return static_cast<std::uint32_t>(type) & 0x8000;
}

/// The type of the frame that answers a request, heartbeat or notify.
inline FrameType answerTypeOf(FrameType type) {
    return static_cast<FrameType>((static_cast<std::uint32_t>(type) & ~0x4000u) | 0x8000);
}

/// The 16 bytes before every body.
struct QB_Msg_Header {
    static constexpr std::size_t kSize = 16;
    static constexpr std::size_t kMaxBodyLength = 40960;

    std::int32_t sequenceId = 0;
    std::uint32_t bodyLength = 0;
    FrameType type = FrameType::Unset;
    std::uint32_t checkWord = 0;

    std::uint32_t expectedCheckWord() const { return sequenceId | bodyLength | static_cast<std::uint32_t>(type); }

    static void fields(auto& m, auto& io) { io(m.sequenceId, m.bodyLength, m.type, m.checkWord); }
};

/// Whose frames are read: a server may send only some of the types.
enum class FrameSource { Anyone, Server };

bool isServerFrameType(FrameType type);

/// Nothing when the bytes are too few, the check word is wrong, the body would be too long, or the type is not one
/// that the source may send.
std::optional<QB_Msg_Header> decode_header(std::string_view bytes, FrameSource source = FrameSource::Anyone);

/// One unit on a connection; its body holds one message.
struct Frame {
    std::int32_t sequenceId = 0;
    FrameType type = FrameType::Unset;
    std::string body;

    /// Header and body, as they go on the wire.
    std::string bytes() const;
};

/// Cuts a stream of bytes into frames, however it arrives.
class FrameReader {
public:
    explicit FrameReader(FrameSource source = FrameSource::Anyone) : m_source(source) {}

    void append(std::string_view bytes);
    /// The next whole frame, if there is one.
    std::optional<Frame> next();
    /// A bad header was met. Nothing after it can be trusted, so the line must be dropped.
    bool isCorrupt() const { return m_corrupt; }
    /// Some bytes of a frame have come, and not yet the rest of it.
    bool isPartway() const { return m_buffer.size() > m_consumed; }

private:
    FrameSource m_source;
    std::string m_buffer;
    std::size_t m_consumed = 0;
    bool m_corrupt = false;
};
