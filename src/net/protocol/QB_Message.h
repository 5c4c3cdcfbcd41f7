#pragma once

#include "net/protocol/Commands.h"
#include "net/protocol/FieldCoding.h"
#include "net/protocol/Frame.h"

#include <functional>
#include <memory>

struct QB_Response;

/// The base of all socket messages; on its own, a body that holds just the command id.
struct QB_Message {
    /// How the servers pass a message among themselves. It is not on the wire, and stays empty in the client.
    struct Routing {
        std::int32_t sessionId = 0;
        bool success = true;
        std::string peerAddress;
        std::string sendSiteName;
        std::string receiveSiteName;
        std::int32_t sendSiteId = 0;
        std::int32_t receiveSiteId = 0;
        std::int32_t transmitMode = 0;
        std::function<void(const QB_Message* request, const QB_Response& answer)> callbackHandler;
    };

    std::int32_t cmd = 0;
    /// These two come from the header of the frame in which the message was received.
    FrameType frameType = FrameType::Unset;
    std::int32_t sequenceId = 0;
    Routing routing;

    QB_Message() = default;
    explicit QB_Message(std::int32_t cmd) : cmd(cmd) {}
    QB_Message(const QB_Message&) = default;
    QB_Message& operator=(const QB_Message&) = default;
    virtual ~QB_Message() = default;

    bool is_request() const { return isRequest(frameType); }
    bool is_response() const { return isAnswer(frameType); }
    bool is_notify() const { return frameType == FrameType::Notify || frameType == FrameType::NotifyAnswer; }

    /// Null when the message is of another class. The frame type picks the class, so the command id proves nothing.
    template <class Message>
    const Message* as() const {
        return dynamic_cast<const Message*>(this);
    }

    virtual std::unique_ptr<QB_Message> clone() const { return std::make_unique<QB_Message>(*this); }

    std::size_t encode_length() const;
    /// The body; nothing when a text or list is too long for its count.
    std::optional<std::string> encode() const;
    /// Bytes after the last field are ignored.
    [[nodiscard]] bool decode(std::string_view body);

    /// Nothing when the body cannot be encoded or is too long for a frame.
    std::optional<Frame> toFrame(FrameType type, std::int32_t sequence) const;
    [[nodiscard]] bool fromFrame(const Frame& frame);
    /// The same for the bytes of a whole frame, under the message's own type and sequence id.
    std::optional<std::string> dump() const;
    [[nodiscard]] bool recover(std::string_view frameBytes);

protected:
    virtual void write(FieldWriter& writer) const { writer(cmd); }
    virtual void read(FieldReader& reader) { reader(cmd); }
};

/// Gives the message class `Self` its coding and copying, from `Self::fields`, which follow those of `Base`. A class
/// that serves several commands inherits the constructor that takes one.
template <class Self, class Base, std::int32_t DefaultCommand = 0>
struct MessageOf : Base {
    using WireBase = Base;

    MessageOf() { this->cmd = DefaultCommand; }
    explicit MessageOf(std::int32_t command) { this->cmd = command; }

    std::unique_ptr<QB_Message> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

protected:
    void write(FieldWriter& writer) const override {
        Self::WireBase::write(writer);
        Self::fields(static_cast<const Self&>(*this), writer);
    }

    void read(FieldReader& reader) override {
        Self::WireBase::read(reader);
        Self::fields(static_cast<Self&>(*this), reader);
    }
};

/// The base of most of what the servers push.
struct QB_Request : MessageOf<QB_Request, QB_Message> {
    using MessageOf::MessageOf;

    static void fields(auto&, auto&) {}
};

/// An answer or acknowledgement. Result 0 is success.
struct QB_Response : MessageOf<QB_Response, QB_Message> {
    using MessageOf::MessageOf;

    std::uint16_t result = 0;
    /// What it answers, where that is known; not on the wire.
    std::shared_ptr<const QB_Message> request;

    void do_resp_callback();

    static void fields(auto& m, auto& io) { io(m.result); }
};

/// The base of the client's requests to the game server.
struct QB_Game_Msg : MessageOf<QB_Game_Msg, QB_Message> {
    using MessageOf::MessageOf;

    std::int32_t userId = -1;
    std::int32_t roomId = -1;

    static void fields(auto& m, auto& io) { io(m.userId, m.roomId); }
};
