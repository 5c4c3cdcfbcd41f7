/*
 * Lets a socket thread sleep until its socket is ready, a time-out passes or another thread wakes
 * it. Each wait registers two one-shot events, one on the eventfd and one on the socket with the
 * time-out, and runs the loop for one turn. Wakes are kept in the eventfd's counter, so one that
 * comes between two waits is not lost.
 */
#include "net/socket/EventLoop.h"

#include <event2/event.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

using EventPtr = std::unique_ptr<event, decltype(&event_free)>;

/// The waiting thread looks for itself at what has happened, so the event only has to end the loop's turn.
EventPtr watch(event_base* base, int descriptor, short events, const timeval* timeout) {
    EventPtr watched(event_new(
                         base, descriptor, events, [](auto...) {}, nullptr),
                     event_free);
    event_add(watched.get(), timeout);
    return watched;
}

/// The default timer is too coarse for a tick of a sixtieth of a second.
event_base* makePreciseBase() {
    const std::unique_ptr<event_config, decltype(&event_config_free)> config(event_config_new(), event_config_free);
    event_config_set_flag(config.get(), EVENT_BASE_FLAG_PRECISE_TIMER);
    return event_base_new_with_config(config.get());
}

} // namespace

EventLoop::EventLoop()
    : m_base(makePreciseBase(), event_base_free), m_wakeSignal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!m_base || m_wakeSignal < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make an event loop");
}

// No event still refers to the descriptor here, because `wait` frees both of its events before it
// returns.
EventLoop::~EventLoop() {
    close(m_wakeSignal);
}

void EventLoop::wait(int socket, short pollEvents, double seconds) {
    constexpr long kMicrosecondsPerSecond = 1'000'000;
    // Negative times count as 0. A sixtieth of a second becomes 16667 microseconds, and 1.5
    // seconds becomes 1 second and 500000 microseconds.
    const long microseconds = std::lround(std::max(seconds, 0.0) * kMicrosecondsPerSecond);
    const timeval timeout{microseconds / kMicrosecondsPerSecond, microseconds % kMicrosecondsPerSecond};
    const short events = (pollEvents & POLLIN ? EV_READ : 0) | (pollEvents & POLLOUT ? EV_WRITE : 0);

    const EventPtr woken = watch(m_base.get(), m_wakeSignal, EV_READ, nullptr);
    const EventPtr ready = watch(m_base.get(), socket, events, &timeout);
    event_base_loop(m_base.get(), EVLOOP_ONCE);

    eventfd_t wakes = 0;
    // Reading sets the counter back to 0, so several wakes end one wait only. The descriptor does
    // not block, so this also returns at once when nobody woke the loop.
    eventfd_read(m_wakeSignal, &wakes);
}

void EventLoop::wake() {
    eventfd_write(m_wakeSignal, 1);
}
