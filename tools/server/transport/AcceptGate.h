#pragma once

#include "server/transport/Listening.h"

#include <chrono>
#include <vector>

namespace server {

/// Keeps the last few descriptors for the server's own files and the lines that it already has: when the next one
/// would come from that reserve, or accepting fails for want of one, every port stops accepting for a moment, instead
/// of failing again at once. It says so once, not at every failure.
class AcceptGate {
public:
    explicit AcceptGate(event_base& loop);
    AcceptGate(const AcceptGate&) = delete;
    AcceptGate& operator=(const AcceptGate&) = delete;
    ~AcceptGate();

    /// The listener must outlive the loop's last pass.
    void guard(evconnlistener* listener);
    /// After each connection that a guarded listener has accepted.
    void accepted();

private:
    static constexpr int kReserve = 16;
    static constexpr timeval kPause{0, 250'000};
    /// A shortage that follows another within this time is not told again.
    static constexpr std::chrono::minutes kQuietTime{1};

    bool isShort() const;
    void pause(const char* reason);
    void reopen();

    std::vector<evconnlistener*> m_listeners;
    Owned<event, event_free> m_reopening;
    /// Any open descriptor, for finding the lowest free one.
    int m_probe = -1;
    std::chrono::steady_clock::time_point m_lastPause{};
};

} // namespace server
