#pragma once

#include "net/protocol/Frame.h"
#include "net/socket/EventLoop.h"

#include <atomic>
#include <mutex>
#include <thread>

struct addrinfo;

struct SocketAddress {
    std::string host;
    int port = 0;
};

/// One TCP connection and the thread that makes it, passes the handshake and then reads its frames. Only that thread
/// closes the socket. Its time-outs go by the engine's clock.
class SocketLine {
public:
    /// Called on the line's thread.
    class Owner {
    public:
        virtual void onLineOpened(SocketLine& line) = 0;
        virtual void onLineFailed(SocketLine& line, int errorNumber) = 0;
        virtual void onLineFrame(SocketLine& line, Frame frame) = 0;
        virtual void onLineHeartbeatDue(SocketLine& line) = 0;
        virtual void onLineBroken(SocketLine& line) = 0;

    protected:
        ~Owner() = default;
    };

    /// Of bytes written but not yet taken by the socket. A peer that leaves more unread loses its line; the client's
    /// own bursts, a window of requests sent again or a few large requests at once, are far smaller.
    static constexpr std::size_t kMostUnsentBytes = 16 << 20;

    SocketLine(Owner& owner, SocketAddress address, std::string handshakeKey);
    /// Waits for the thread.
    ~SocketLine();

    /// Never blocks: what the socket does not take now follows when it can. False when the line is broken, or when
    /// the peer has left too much unread.
    bool write(std::string_view bytes);
    /// Asks the thread to end, without waiting for it.
    void cancel();
    bool hasEnded() const { return m_ended; }

    /// Waits until the thread has dealt with everything that has arrived or fallen due.
    void catchUp();
    /// Whether the thread waits for the peer to accept the connection or the handshake.
    bool isOpening() const { return m_opening; }

private:
    struct Wait {
        short pollEvents;
        double deadline;
    };

    void run();
    /// These give 0, or the error number.
    int connectWithRetry();
    int connectOnce();
    int connectTo(const addrinfo& address);
    int register_server();
    int receiveExactly(std::size_t count, std::string& bytes);

    void receiveFrames();
    bool getResponseData();
    bool flush();

    /// False when the deadline has passed or the line is cancelled. Without events it only passes the time.
    bool waitFor(short pollEvents, double deadline);
    /// These two need the mutex.
    short awaitedEvents(short pollEvents) const;
    bool isReady(short pollEvents) const;
    bool isIdle();
    void replaceSocket(int socket);

    Owner& m_owner;
    const SocketAddress m_address;
    const std::string m_handshakeKey;
    EventLoop m_loop;
    FrameReader m_reader{FrameSource::Server};
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_opening = true;
    std::atomic<bool> m_ended = false;

    std::mutex m_mutex;
    int m_socket = -1;
    std::string m_unsent;
    std::optional<Wait> m_wait;

    std::thread m_thread;
};
