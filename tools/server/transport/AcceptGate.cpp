#include "server/transport/AcceptGate.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

namespace server {

AcceptGate::AcceptGate(event_base& loop)
    : m_reopening(evtimer_new(
          &loop, [](int, short, void* self) { static_cast<AcceptGate*>(self)->reopen(); }, this)),
      m_makingRoom(evtimer_new(
          &loop, [](int, short, void* self) { static_cast<AcceptGate*>(self)->makeRoom(); }, this)),
      m_probe(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {}

AcceptGate::~AcceptGate() {
    if (m_probe >= 0)
        ::close(m_probe);
}

void AcceptGate::guard(evconnlistener* listener) {
    m_listeners.push_back(listener);
    evconnlistener_set_error_cb(listener, [](evconnlistener*, void* self) {
        const int error = EVUTIL_SOCKET_ERROR();
        const bool isShortage = error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
        static_cast<AcceptGate*>(self)->pause(isShortage ? nullptr : std::strerror(error));
    });
}

void AcceptGate::accepted() {
    if (isShort())
        pause(nullptr);
}

AcceptGate::Ticket AcceptGate::waiting(std::function<void()> close) {
    m_waiting.emplace(++m_lastTicket, std::move(close));
    return m_lastTicket;
}

void AcceptGate::done(Ticket& ticket) {
    m_waiting.erase(std::exchange(ticket, 0));
}

bool AcceptGate::isShort() const {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Descriptors are handed out lowest first, so the lowest free one is the next that an accept would take.
    const int lowestFree = ::fcntl(m_probe, F_DUPFD_CLOEXEC, 0);
    if (lowestFree < 0)
        return true;
    ::close(lowestFree);
    return limit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(lowestFree) + kReserve >= limit.rlim_cur;
}

void AcceptGate::pause(const char* reason) {
    setOpen(false);
    evtimer_add(m_reopening.get(), &kPause);
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPause > kQuietTime) {
        if (reason)
            fmt::print(stderr, "tamo-server: can't accept connections ({}); accepting none for a moment\n", reason);
        else if (m_waiting.size() > 1)
            fmt::print(stderr, "tamo-server: few file descriptors are left; closing the connections that have waited "
                               "longest for their hello or their request\n");
        else
            fmt::print(stderr,
                       "tamo-server: few file descriptors are left; accepting no connections until some close\n");
    }
    m_lastPause = now;
    if (!reason)
        event_active(m_makingRoom.get(), EV_TIMEOUT, 1);
}

void AcceptGate::makeRoom() {
    // The newest may be the player whose connection found the shortage; the reserve has room for it.
    while (m_waiting.size() > 1 && isShort()) {
        auto oldest = m_waiting.extract(m_waiting.begin());
        oldest.mapped()();
    }
    if (!isShort()) {
        evtimer_del(m_reopening.get());
        setOpen(true);
    }
}

void AcceptGate::reopen() {
    if (isShort()) {
        m_lastPause = std::chrono::steady_clock::now();
        evtimer_add(m_reopening.get(), &kPause);
        return;
    }
    setOpen(true);
}

void AcceptGate::setOpen(bool open) {
    for (evconnlistener* listener : m_listeners)
        if (open)
            evconnlistener_enable(listener);
        else
            evconnlistener_disable(listener);
}

} // namespace server
