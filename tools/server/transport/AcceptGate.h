#pragma once

#include "server/transport/Listening.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace server {

/// Keeps the last few descriptors for the server's own files and the lines that it already has. When the next one
/// would come from that reserve, the port that accepted stops for a moment, or every port when accepting fails for want
/// of one, and the connections that have waited longest for their hello, their login or their request are closed, all
/// but the newest, until the reserve is whole again; without such connections the ports stay shut until some close. It
/// says so once, not at every shortage.
class AcceptGate {
public:
    /// Names a connection that waits for its hello, its login or its request; 0 for none.
    using Ticket = std::uint64_t;

    explicit AcceptGate(event_base& loop);
    AcceptGate(const AcceptGate&) = delete;
    AcceptGate& operator=(const AcceptGate&) = delete;
    ~AcceptGate();

    /// The listener must outlive the loop's last pass.
    void guard(evconnlistener* listener);
    /// After each connection that the guarded listener has accepted.
    void accepted(evconnlistener* listener);

    /// From now on the connection may be closed to make room. `close` ends it at once, and its descriptor comes free
    /// once the loop has run its finalizers.
    [[nodiscard]] Ticket waiting(std::function<void()> close);
    /// The connection has had what it waited for, or is gone. Clears the ticket.
    void done(Ticket& ticket);

private:
    static constexpr int kReserve = 16;
    static constexpr timeval kPause{0, 250'000};
    /// A shortage that follows another within this time is not told again.
    static constexpr std::chrono::minutes kQuietTime{1};

    /// Whether the next descriptor would come from the reserve, when so many that are closing have come free.
    bool isShort(std::size_t closing = 0) const;
    /// Stops the one listener, or all.
    void pause(const char* reason, evconnlistener* only = nullptr);
    void makeRoom();
    void reopen();
    void setOpen(bool open);

    std::vector<evconnlistener*> m_listeners;
    Owned<event, event_free> m_reopening;
    /// Runs `makeRoom` once the callback that found the shortage has returned.
    Owned<event, event_free> m_makingRoom;
    /// Any open descriptor, for finding the lowest free one.
    int m_probe = -1;
    std::chrono::steady_clock::time_point m_lastPause{};
    /// Oldest first.
    std::map<Ticket, std::function<void()>> m_waiting;
    Ticket m_lastTicket = 0;
};

} // namespace server
