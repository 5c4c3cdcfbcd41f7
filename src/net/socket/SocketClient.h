#pragma once

#include "net/socket/SocketHeartBeater.h"
#include "net/socket/SocketLine.h"
#include "net/socket/SocketResponse.h"

#include <deque>
#include <map>
#include <set>

/// The TCP client of one socket session. It queues what is sent and received, tracks requests through a window,
/// reconnects when the line breaks, and reports the session's state as frames of its own. A handler thread ticks sixty
/// times a second; each connection has a thread too (`SocketLine`). Any thread may call it, and no call waits for the
/// network.
class SocketClient : private SocketLine::Owner {
public:
    enum class State { ShutDown, Disconnected, Connecting, Connected };

    // Of received frames not yet handed on, which go one a tick. A server that gets further ahead loses its line; an
    // honest one sends a round's start in a few frames and a reconnect's snapshot in one, of some hundred bytes each.
    static constexpr std::size_t kMostHeldFrames = 1024;
    static constexpr std::size_t kMostHeldBytes = 4 << 20;

    // The client's own reconnects, after a line that broke: the first at once, then, while lines keep breaking before
    // they have served, each after twice the wait of the one before, within these bounds.
    static constexpr double kFirstReconnectDelay = 0.5;
    static constexpr double kLongestReconnectDelay = 8;
    /// A line that has carried a frame and stayed up this long has served, and the next reconnect is at once again.
    static constexpr double kServingLineSeconds = 5;

    /// Called on the client's threads, one call at a time, and never once `shutdown` has returned.
    struct Callbacks {
        std::function<void(const SocketResponse&)> onFrame;
        std::function<void()> sendHeartbeat;
    };

    /// The tag names the handler thread.
    SocketClient(std::string tag, Callbacks callbacks);
    ~SocketClient();

    /// Drops any line, made or in the making, for a new one.
    void connect(SocketAddress address, std::string handshakeKey);
    /// Tries again after a failure or `close`; does nothing in any other state.
    void reconnect();
    /// Drops a connected line. The next tick puts the unanswered requests back in the queue; a reconnect follows.
    void closeAndConnect();
    void close();
    /// Ends the session and forgets all that was queued, received or unanswered.
    void shutdown();

    /// It goes out on a later tick.
    void sendMessage(SocketRequest request);
    /// False when it could not be written; it is then lost.
    bool sendImmediatly(SocketRequest request);

    State state() const;
    SocketHeartBeater& heartBeater() { return m_heartBeater; }

    /// On a stepped clock the handler thread rests, and whoever steps the clock calls this instead: it takes in what
    /// has arrived, lets time-outs and heartbeats fall due, and ticks once.
    void step();
    /// Whether a further step would hand over or send a frame.
    bool hasWork() const;
    /// Whether the server has yet to accept the connection, or to answer a frame that was written.
    bool isAwaitingServer() const;

private:
    void runHandlerThread();
    void update();
    std::optional<SocketResponse> handleRepsonses();
    /// Returns the request that timed out, if one did.
    std::optional<SocketResponse> handleRequests();

    void onLineOpened(SocketLine& line) override;
    void onLineFailed(SocketLine& line, int errorNumber) override;
    void onLineFrame(SocketLine& line, Frame frame) override;
    void onLineHeartbeatDue(SocketLine& line) override;
    void onLineBroken(SocketLine& line) override;

    // These need m_mutex.
    void startLine(QB_Command openedEvent);
    void retireLine(State next);
    void dropLine();
    void enqueueUnacedMessage();
    void sendQueued();
    bool send(SocketRequest& request);
    std::optional<SocketResponse> takeTimedOut();
    void pushSessionEvent(const QB_Message& event);
    void hold(Frame frame);
    bool reconnectIsDue() const;

    const std::string m_tag;
    const Callbacks m_callbacks;
    SocketHeartBeater m_heartBeater;

    /// Held around the callbacks, and taken before m_mutex.
    std::recursive_mutex m_callbackMutex;
    /// Guards all below. It is never held during a callback or a wait.
    mutable std::mutex m_mutex;
    State m_state = State::ShutDown;
    SocketAddress m_address;
    std::string m_handshakeKey;
    QB_Command m_openedEvent = QB_CMD_SESSION_OPEN;
    bool m_lineDropped = false;
    std::optional<double> m_reconnectAt;
    double m_reconnectDelay = 0;
    double m_lineOpenedAt = 0;
    bool m_lineCarriedFrames = false;
    std::shared_ptr<SocketLine> m_line;
    /// Kept until their threads have ended.
    std::vector<std::shared_ptr<SocketLine>> m_retiredLines;
    std::deque<SocketRequest> m_sendQueue;
    std::deque<Frame> m_received;
    std::size_t m_receivedBytes = 0;
    std::map<std::int32_t, SocketRequest> m_outstanding;
    /// Of every request, heartbeat and notify written to this line and not yet answered, tracked or not.
    std::set<std::int32_t> m_unansweredIds;

    EventLoop m_handlerLoop;
    std::atomic<bool> m_ending = false;
    std::thread m_handlerThread;
};
