#include "server/transport/AcceptGate.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

namespace server {
namespace {

/// The gate of each guarded listener. libevent hands a listener's error callback the user data of its accept
/// callback, which is the port's or the HTTP server's, so the gate is found by the listener. Servers on other threads
/// start and stop meanwhile.
class Gates {
public:
    void add(evconnlistener* listener, AcceptGate* gate) {
        const std::scoped_lock lock(m_mutex);
        m_gates[listener] = gate;
    }
    void remove(const AcceptGate* gate) {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_gates, [&](const auto& entry) { return entry.second == gate; });
    }
    AcceptGate* of(evconnlistener* listener) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_gates.find(listener);
        return found == m_gates.end() ? nullptr : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<evconnlistener*, AcceptGate*> m_gates;
};

Gates& gates() {
    static Gates gates;
    return gates;
}

} // namespace

AcceptGate::AcceptGate(event_base& loop)
    : m_reopening(evtimer_new(
          &loop, [](int, short, void* self) { static_cast<AcceptGate*>(self)->reopen(); }, this)),
      m_makingRoom(evtimer_new(
          &loop, [](int, short, void* self) { static_cast<AcceptGate*>(self)->makeRoom(); }, this)),
      m_probe(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {}

AcceptGate::~AcceptGate() {
    gates().remove(this);
    if (m_probe >= 0)
        ::close(m_probe);
}

void AcceptGate::guard(evconnlistener* listener) {
    m_listeners.push_back(listener);
    gates().add(listener, this);
    evconnlistener_set_error_cb(listener, [](evconnlistener* failed, void*) {
        const int error = EVUTIL_SOCKET_ERROR();
        const bool isShortage = error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
        if (AcceptGate* gate = gates().of(failed))
            gate->pause(isShortage ? nullptr : std::strerror(error));
    });
}

void AcceptGate::accepted(evconnlistener* listener) {
    // Only this port stops: were they all to stop, the port that the loop serves first could take every place that
    // the closes free, and leave none to the others.
    if (isShort())
        pause(nullptr, listener);
}

AcceptGate::Ticket AcceptGate::waiting(std::function<void()> close) {
    m_waiting.emplace(++m_lastTicket, std::move(close));
    return m_lastTicket;
}

void AcceptGate::done(Ticket& ticket) {
    m_waiting.erase(std::exchange(ticket, 0));
}

bool AcceptGate::isShort(std::size_t closing) const {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Descriptors are handed out lowest first, so the lowest free one is the next that an accept would take, and those
    // above it are free; when there is none, none is.
    const int lowestFree = ::fcntl(m_probe, F_DUPFD_CLOEXEC, 0);
    if (lowestFree >= 0)
        ::close(lowestFree);
    if (limit.rlim_cur == RLIM_INFINITY)
        return lowestFree < 0;
    const rlim_t free = lowestFree < 0 ? 0 : limit.rlim_cur - static_cast<rlim_t>(lowestFree);
    return free + closing <= kReserve;
}

void AcceptGate::pause(const char* reason, evconnlistener* only) {
    if (only)
        evconnlistener_disable(only);
    else
        setOpen(false);
    evtimer_add(m_reopening.get(), &kPause);
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastPause > kQuietTime) {
        if (reason)
            fmt::print(stderr, "tamo-server: can't accept connections ({}); accepting none for a moment\n", reason);
        else if (m_waiting.size() > 1)
            fmt::print(stderr, "tamo-server: few file descriptors are left; closing the connections that have waited "
                               "longest for their hello, their login or their request\n");
        else
            fmt::print(stderr,
                       "tamo-server: few file descriptors are left; accepting no connections until some close\n");
    }
    m_lastPause = now;
    if (!reason)
        event_active(m_makingRoom.get(), EV_TIMEOUT, 1);
}

void AcceptGate::makeRoom() {
    // The newest may be the player whose connection found the shortage; the reserve has room for it. The descriptors of
    // those closed come free only after this returns, so they are counted.
    std::size_t closing = 0;
    for (; m_waiting.size() > 1 && isShort(closing); ++closing) {
        auto oldest = m_waiting.extract(m_waiting.begin());
        oldest.mapped()();
    }
    if (!isShort(closing)) {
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
