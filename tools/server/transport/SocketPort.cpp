#include "server/transport/SocketPort.h"

#include "net/protocol/Handshake.h"
#include "server/state/Players.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>

namespace server {

class SocketPort::Connection : public Line, public std::enable_shared_from_this<Connection> {
public:
    Connection(event_base* loop, int socket, Service& service, const std::string& handshakeKey, const Options& options,
               AcceptGate& gate)
        : m_service(service), m_options(options), m_gate(gate),
          m_stream(bufferevent_socket_new(loop, socket, BEV_OPT_CLOSE_ON_FREE)),
          m_deadline(evtimer_new(
              loop, [](int, short, void* self) { static_cast<Connection*>(self)->close(); }, this)),
          m_silence(evtimer_new(
              loop, [](int, short, void* self) { static_cast<Connection*>(self)->close(); }, this)) {
        // Any event but data is the end.
        bufferevent_setcb(
            m_stream.get(), [](bufferevent*, void* self) { static_cast<Connection*>(self)->read(); }, nullptr,
            [](bufferevent*, short, void* self) { static_cast<Connection*>(self)->close(); }, this);
        bufferevent_enable(m_stream.get(), EV_READ);
        // The hello's time runs from the connection's start, however the bytes trickle in.
        startWaiting();
        const std::string challenge = randomText(handshake::kChallengeSize);
        m_expectedHello = handshake::answerTo(challenge, handshakeKey);
        write(challenge);
    }

    ~Connection() override { m_gate.done(m_ticket); }

    void send(const Frame& frame) override { write(frame.bytes()); }

    void close() override {
        m_closed = true;
        m_gate.done(m_ticket);
        evtimer_del(m_deadline.get());
        evtimer_del(m_silence.get());
        if (m_stream)
            bufferevent_disable(m_stream.get(), EV_READ | EV_WRITE);
    }

    void loggedIn() override {
        if (std::exchange(m_loggedIn, true) || m_closed)
            return;
        evtimer_del(m_deadline.get());
        m_gate.done(m_ticket);
        timeFrames(false);
    }

    // A line that holds no login would otherwise hold its descriptor for ever, as long as it beats.
    void loggedOut() override {
        if (std::exchange(m_loggedIn, false) && !m_closed)
            startWaiting();
    }

    bool isClosed() const { return m_closed; }
    std::size_t unsent() const { return m_stream ? evbuffer_get_length(bufferevent_get_output(m_stream.get())) : 0; }

private:
    static void startTimer(const Owned<event, event_free>& timer, double seconds) {
        const timeval delay = timevalOf(seconds);
        evtimer_add(timer.get(), &delay);
    }

    /// For the hello, the login or the rest of a frame: the line has a short time from now, and may be closed to make
    /// room meanwhile.
    void startWaiting() {
        m_gate.done(m_ticket);
        startTimer(m_deadline, m_options.helloSeconds);
        m_ticket = m_gate.waiting([this] { drop(); });
    }

    /// Closes the connection and gives its descriptor back at once. The service hears of it at the next sweep, and
    /// until then the line takes nothing more.
    void drop() {
        close();
        m_stream.reset();
    }

    void write(std::string_view bytes) {
        if (unsent() > m_options.mostUnsentBytesOfALine)
            close();
        if (!m_closed)
            bufferevent_write(m_stream.get(), bytes.data(), bytes.size());
    }

    std::size_t available() const { return evbuffer_get_length(bufferevent_get_input(m_stream.get())); }

    std::string take(std::size_t count) {
        std::string bytes(count, '\0');
        bufferevent_read(m_stream.get(), bytes.data(), count);
        return bytes;
    }

    void read() {
        if (!m_accepted && available() >= m_expectedHello.size())
            checkHello();
        if (!m_accepted || m_closed)
            return;
        m_frames.append(take(available()));
        bool whole = false;
        for (auto frame = m_frames.next(); frame && !m_closed; frame = m_frames.next()) {
            whole = true;
            m_service.received(shared_from_this(), *frame);
        }
        if (m_frames.isCorrupt())
            close();
        if (m_closed)
            return;
        // Silence is a want of whole frames: bytes that never make one don't break it.
        if (whole)
            startTimer(m_silence, m_options.silentLineSeconds);
        timeFrames(whole);
    }

    /// A frame has its time from its first byte, so that a trickle can't hold the line open, and a line that waits
    /// for the rest of one may make room for others. Before the login, the login's own time runs instead.
    void timeFrames(bool whole) {
        if (!m_loggedIn)
            return;
        if (whole || !m_frames.isPartway()) {
            evtimer_del(m_deadline.get());
            m_gate.done(m_ticket);
        }
        if (m_frames.isPartway() && m_ticket == 0)
            startWaiting();
    }

    void checkHello() {
        m_accepted = take(m_expectedHello.size()) == m_expectedHello;
        // Past the buffer, which a refused connection does not live to empty.
        const char verdict = m_accepted ? handshake::kAccepted : 1;
        ::send(bufferevent_getfd(m_stream.get()), &verdict, 1, MSG_NOSIGNAL);
        if (!m_accepted)
            return close();
        // A line that only beats would hold its descriptor for ever: it has as long again to log in, and until then
        // it may be closed to make room, as one that waits for its hello.
        startTimer(m_deadline, m_options.helloSeconds);
        startTimer(m_silence, m_options.silentLineSeconds);
        m_service.opened(*this);
    }

    Service& m_service;
    const Options& m_options;
    AcceptGate& m_gate;
    Owned<bufferevent, bufferevent_free> m_stream;
    /// For the hello, then for the login, and then for each frame begun.
    Owned<event, event_free> m_deadline;
    Owned<event, event_free> m_silence;
    AcceptGate::Ticket m_ticket = 0;
    std::string m_expectedHello;
    FrameReader m_frames;
    bool m_accepted = false;
    bool m_loggedIn = false;
    bool m_closed = false;
};

SocketPort::SocketPort(Listener listener, Service& service, std::string handshakeKey, const Options& options,
                       AcceptGate& gate)
    : m_listener(std::move(listener)), m_service(service), m_handshakeKey(std::move(handshakeKey)), m_options(options),
      m_gate(gate) {
    const auto accept = [](evconnlistener* listener, int socket, sockaddr*, int, void* self) {
        auto& port = *static_cast<SocketPort*>(self);
        port.m_connections.push_back(std::make_shared<Connection>(evconnlistener_get_base(listener), socket,
                                                                  port.m_service, port.m_handshakeKey, port.m_options,
                                                                  port.m_gate));
        port.m_gate.accepted(listener);
    };
    evconnlistener_set_cb(m_listener.get(), accept, this);
    m_gate.guard(m_listener.get());
}

void SocketPort::sweep() {
    std::erase_if(m_connections, [&](const std::shared_ptr<Connection>& connection) {
        const bool closed = connection->isClosed();
        if (closed)
            m_service.closed(*connection);
        return closed;
    });
}

void SocketPort::collectBacklogs(std::vector<Backlog>& backlogs) const {
    for (const auto& connection : m_connections)
        if (!connection->isClosed())
            backlogs.push_back({connection->unsent(), connection.get()});
}

} // namespace server
