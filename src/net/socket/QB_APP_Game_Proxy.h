#pragma once

#include "engine/core/Events.h"
#include "net/protocol/MessageHandler.h"
#include "net/socket/SocketClient.h"

/// The connection to the game server. It frames what is sent; acknowledges what the server pushes and drops repeats;
/// and hands one message a frame to the handler of its command. It is called on the main thread, and every handler and
/// callback runs there.
class QB_APP_Game_Proxy {
public:
    using RpcCallback = std::function<void(const SocketResponse&)>;

    /// Of messages waiting for the main thread, which takes one a frame and none in the background. A server that gets
    /// further ahead loses its line; an honest one sends a round's start in a few messages.
    static constexpr std::size_t kMostQueuedMessages = 1024;

    static QB_APP_Game_Proxy& instance() { return engine::shared<QB_APP_Game_Proxy>(); }

    QB_APP_Game_Proxy() : QB_APP_Game_Proxy("SVR") {}
    virtual ~QB_APP_Game_Proxy();

    /// The outcome, for a bad address too, arrives as QB_CMD_SESSION_OPEN or QB_CMD_SESSION_FAIL.
    void open(std::string host, int port);
    /// The same for "host:port".
    void open(std::string_view address);
    /// Ends the session. Calls still unanswered are forgotten; the handlers stay.
    void shutdown();

    // Each of these is false when the message cannot be framed: a text or list too long for its count, or a body too
    // long for a frame. The request then ends as one that the server refused does: its command's handler, or its
    // callback, gets a QB_Response with the result kNotFramed.

    static constexpr std::uint16_t kNotFramed = 0xffff;

    /// Queued, and sent again after a reconnect until answered. The answer goes to the handler of its command.
    bool send_request(const QB_Message& message);
    /// Like `send_request`, but the answer or the time-out goes to the callback.
    bool send_rpc(const QB_Message& message, RpcCallback callback);
    /// Written at once and not tracked, so it is lost when there is no line.
    bool send_request_immediatly(const QB_Message& message);
    bool send_notify(const QB_Message& message);

    /// Makes this the one handler of the command, for as long as the subscription lives. It takes the message class
    /// that it expects (one of another class is dropped), or nothing:
    ///     m_handlers.keep(proxy.register_cmd_handler(QB_CMD_DEAL_CARDS, [this](const QB_DealCards_Request& deal)
    ///     {…}));
    template <class Handler>
    engine::Subscription register_cmd_handler(std::int32_t cmd, Handler handler) {
        return setHandler(cmd, checkedHandler(std::move(handler)));
    }
    void remove_cmd_handler(std::int32_t cmd);

    /// Frames stop in the background. While this is set, messages do not wait for one but are posted to the main
    /// thread.
    void setDispatchImmediately(bool immediately) { m_dispatchImmediately = immediately; }

    SocketClient& client() { return m_client; }
    /// Whether received messages wait for a frame.
    bool hasQueuedMessages() const;

protected:
    explicit QB_APP_Game_Proxy(std::string tag);

    virtual bool dispatchesImmediately() const { return m_dispatchImmediately; }

private:
    using MessagePtr = std::shared_ptr<const QB_Message>;

    /// Lives from `open` to `shutdown`, so that what was posted for one session never reaches the next.
    struct Session {};

    engine::Subscription setHandler(std::int32_t cmd, MessageHandler handler);
    bool sendAtOnce(FrameType type, const QB_Message& message);
    void refuseUnframed(const QB_Message& message, RpcCallback callback);
    void update();
    void handleResponse(const QB_Message& message);
    void completeCall(const SocketResponse& response);

    // On the client's threads.
    void send_heartbeat();
    void on_notify_callback(const SocketResponse& response);
    bool awaitsCall(std::int32_t sequenceId) const;
    bool isRepeat(std::int32_t sequenceId);
    void disptchMessage(MessagePtr message);
    void postToMainThread(std::function<void()> task);

    QB_Client_Parser m_parser;
    engine::EventBus m_handlers;
    engine::Timers m_timers;
    std::atomic<bool> m_dispatchImmediately = false;
    /// Of the last push; it outlives the session.
    std::optional<std::int32_t> m_lastReceivedId;

    /// Held while a frame sent at once takes its sequence id and goes out, so that the heartbeat, sent from the line's
    /// thread, cannot overtake a frame with a lower id.
    std::mutex m_sendMutex;
    mutable std::mutex m_mutex;
    std::shared_ptr<Session> m_session;
    std::deque<MessagePtr> m_queue;
    /// Only the main thread changes it, so that what a callback holds is released there.
    std::map<std::int32_t, RpcCallback> m_calls;

    SocketClient m_client;
};
