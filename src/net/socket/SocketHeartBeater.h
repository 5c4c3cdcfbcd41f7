#pragma once

#include "engine/core/Timers.h"
#include "net/protocol/Heartbeat.h"

#include <atomic>
#include <cstdint>

/// Watches one socket client's line: it sends heartbeats while the line is idle, and asks for a reconnect when two go
/// unanswered. Any thread, except where noted.
class SocketHeartBeater {
public:
    static constexpr int kIntervalSeconds = kHeartbeatSeconds;

    struct Actions {
        std::function<void()> sendHeartbeat;
        std::function<void()> reconnect;
    };

    explicit SocketHeartBeater(Actions actions) : m_actions(std::move(actions)) {}

    void start();
    void stop();
    bool isOnline() const { return m_unanswered < 2; }

    void notifySent();
    void notifyReceived();
    /// A heartbeat was answered.
    void onResponse();

    /// The check, which the line's thread runs once an interval.
    void _update();
    /// Runs the check on the main thread as well, until the watcher is stopped. Main thread.
    void resetTimer();

private:
    void sendHeartbeat();

    const Actions m_actions;
    std::atomic<bool> m_working = false;
    std::atomic<int> m_unanswered = 0;
    std::atomic<std::int64_t> m_lastReceive = 0;
    std::atomic<std::int64_t> m_lastSend = 0;
    std::atomic<std::int64_t> m_lastHeartbeat = 0;
    engine::Timers m_timers;
};
