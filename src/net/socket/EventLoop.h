#pragma once

#include <memory>

struct event_base;

/// The event loop of one socket thread. Only that thread waits on it; others may wake it, and nothing else.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// Returns when the socket (-1: none) is ready for one of the `poll` events, on a wake, or after that many seconds
    /// of real time.
    void wait(int socket, short pollEvents, double seconds);
    /// Ends the present wait, or else the next. Any thread.
    void wake();

private:
    std::unique_ptr<event_base, void (*)(event_base*)> m_base;
    int m_wakeSignal;
};
