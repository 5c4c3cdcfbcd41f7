/*
 * Decides at each check whether the line needs a heartbeat or a new connection. Callers stamp the
 * times of sends and receipts, which the check compares with the wall clock. The count of
 * unanswered heartbeats rises with each one sent and falls with `onResponse`.
 */
#include "net/socket/SocketHeartBeater.h"

#include "engine/core/Clock.h"

namespace {

constexpr const char* kTimer = "heartbeater_timer";

std::int64_t now() {
    return engine::clock().wallSeconds();
}

/// A time in the future is recent too.
bool isRecent(std::int64_t time) {
    return now() - time < SocketHeartBeater::kIntervalSeconds;
}

} // namespace

void SocketHeartBeater::start() {
    m_lastReceive = m_lastSend = m_lastHeartbeat = now();
    m_unanswered = 0;
    m_working = true;
}

void SocketHeartBeater::stop() {
    m_working = false;
    m_unanswered = 0;
}

void SocketHeartBeater::notifySent() {
    m_lastSend = now();
}

void SocketHeartBeater::notifyReceived() {
    m_lastReceive = now();
}

void SocketHeartBeater::onResponse() {
    // Stopping has set the count to zero, so an answer that comes later must not take it below.
    if (m_working)
        --m_unanswered;
}

void SocketHeartBeater::_update() {
    if (!m_working)
        return;
    if (isOnline()) {
        sendHeartbeat();
    } else {
        // In this order, since the reconnect starts the watcher again.
        stop();
        m_actions.reconnect();
    }
}

void SocketHeartBeater::resetTimer() {
    m_timers.every(kTimer, kIntervalSeconds, [this] {
        if (m_working)
            _update();
        else
            m_timers.cancel(kTimer);
    });
}

void SocketHeartBeater::sendHeartbeat() {
    // Traffic must be recent both ways to spare a heartbeat: a line that receives but has sent
    // nothing for an interval still gets one.
    if ((isRecent(m_lastReceive) && isRecent(m_lastSend)) || isRecent(m_lastHeartbeat))
        return;
    m_lastHeartbeat = now();
    ++m_unanswered;
    m_actions.sendHeartbeat();
}
