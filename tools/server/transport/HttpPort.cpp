#include "server/transport/HttpPort.h"

#include <event2/buffer.h>
#include <event2/bufferevent.h>
#include <event2/keyvalq_struct.h>
#include <sys/socket.h>

namespace server {
namespace {

constexpr int kLongestBody = 8 << 20;
constexpr int kLongestHeaders = 64 << 10;

std::string orEmpty(const char* text) {
    return text ? text : "";
}

HttpRequest readRequest(evhttp_request* raw) {
    HttpRequest request;
    const evhttp_uri* uri = evhttp_request_get_evhttp_uri(raw);
    request.path = orEmpty(evhttp_uri_get_path(uri));

    evkeyvalq query{};
    if (evhttp_parse_query_str(orEmpty(evhttp_uri_get_query(uri)).c_str(), &query) == 0) {
        request.module = orEmpty(evhttp_find_header(&query, "m"));
        request.action = orEmpty(evhttp_find_header(&query, "a"));
        evhttp_clear_headers(&query);
    }
    if (const char* header = evhttp_find_header(evhttp_request_get_input_headers(raw), "request"))
        request.requestHeader = header;

    evbuffer* body = evhttp_request_get_input_buffer(raw);
    request.body.resize(evbuffer_get_length(body));
    evbuffer_remove(body, request.body.data(), request.body.size());
    return request;
}

/// The status that refuses the request, or 0 for one that is served. libevent answers the methods that it is not told
/// to pass on, but would leave a tunnel's refusal without an end, so that one is passed on and refused here.
int refusalOf(evhttp_request* raw) {
    if (evhttp_request_get_command(raw) == EVHTTP_REQ_CONNECT)
        return HTTP_BADMETHOD;
    // With two lengths the body's end is in doubt, and so is everything after it.
    int lengths = 0;
    for (const evkeyval* header = evhttp_request_get_input_headers(raw)->tqh_first; header;
         header = header->next.tqe_next)
        lengths += evutil_ascii_strcasecmp(header->key, "Content-Length") == 0;
    return lengths > 1 ? HTTP_BADREQUEST : 0;
}

/// Answers with the status, and closes the connection once the answer has gone.
void refuse(evhttp_request* raw, int status) {
    evhttp_add_header(evhttp_request_get_output_headers(raw), "Connection", "close");
    // libevent keeps a tunnel's connection open whatever its headers say.
    evhttp_request_set_on_complete_cb(
        raw,
        [](evhttp_request* sent, void*) {
            if (evhttp_connection* connection = evhttp_request_get_connection(sent))
                ::shutdown(bufferevent_getfd(evhttp_connection_get_bufferevent(connection)), SHUT_RDWR);
        },
        nullptr);
    evhttp_send_reply(raw, status, nullptr, nullptr);
}

void sendReply(evhttp_request* raw, const HttpReply& reply) {
    // The reply then goes nowhere, and frees the request as one to a client that has gone does.
    if (evhttp_connection* connection = evhttp_request_get_connection(raw); reply.isCut && connection)
        ::shutdown(bufferevent_getfd(evhttp_connection_get_bufferevent(connection)), SHUT_RDWR);
    evbuffer_add(evhttp_request_get_output_buffer(raw), reply.body.data(), reply.body.size());
    evhttp_send_reply(raw, reply.status, nullptr, nullptr);
}

} // namespace

/// Times one connection's request from its first byte. It keeps a reference to the connection's stream, so that the
/// descriptor stays this connection's until the port lets go of it, however libevent ends the connection.
class HttpPort::Connection {
public:
    Connection(bufferevent* stream, HttpPort& port)
        : m_stream(stream), m_port(port),
          m_deadline(evtimer_new(
              bufferevent_get_base(stream), [](int, short, void* self) { static_cast<Connection*>(self)->end(); },
              this)) {
        bufferevent_incref(m_stream);
        const auto onInput = [](evbuffer*, const evbuffer_cb_info* change, void* self) {
            if (change->n_added > 0)
                static_cast<Connection*>(self)->heard();
        };
        m_watch = evbuffer_add_cb(bufferevent_get_input(m_stream), onInput, this);
        waitForRequest();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        m_port.m_gate.done(m_ticket);
        evbuffer_remove_cb_entry(bufferevent_get_input(m_stream), m_watch);
        m_deadline.reset();
        bufferevent_decref(m_stream);
    }

    /// Whether libevent has freed the connection, and only this holds its stream.
    bool isEnded() const {
        bufferevent_event_cb onEvent = nullptr;
        bufferevent_getcb(m_stream, nullptr, nullptr, &onEvent, nullptr);
        return onEvent == nullptr;
    }

    /// The request has come whole; its answer has all the time it takes.
    void serving() {
        m_serving = true;
        evtimer_del(m_deadline.get());
        m_port.m_gate.done(m_ticket);
    }

    /// The answer goes out, and the next request may come.
    void answered() {
        m_serving = false;
        waitForRequest();
        if (evbuffer_get_length(bufferevent_get_input(m_stream)) > 0)
            startDeadline();
    }

private:
    /// As libevent's own time-out ends it: libevent frees the connection at once.
    void end() {
        bufferevent_event_cb onEvent = nullptr;
        void* argument = nullptr;
        bufferevent_getcb(m_stream, nullptr, nullptr, &onEvent, &argument);
        if (onEvent)
            onEvent(m_stream, BEV_EVENT_READING | BEV_EVENT_TIMEOUT, argument);
    }

    void waitForRequest() {
        if (m_ticket == 0)
            m_ticket = m_port.m_gate.waiting([this] {
                end();
                m_port.forget(m_stream);
            });
    }

    /// Bytes have come: the first of a request starts its time, and the rest don't stretch it.
    void heard() {
        if (!m_serving && !evtimer_pending(m_deadline.get(), nullptr))
            startDeadline();
    }

    void startDeadline() {
        const timeval patience = timevalOf(m_port.m_options.helloSeconds);
        evtimer_add(m_deadline.get(), &patience);
    }

    bufferevent* m_stream;
    HttpPort& m_port;
    Owned<event, event_free> m_deadline;
    evbuffer_cb_entry* m_watch = nullptr;
    AcceptGate::Ticket m_ticket = 0;
    bool m_serving = false;
};

HttpPort::HttpPort(Listener listener, Api& api, const Options& options, AcceptGate& gate)
    : m_api(api), m_gate(gate), m_options(options), m_listener(listener.get()),
      m_http(evhttp_new(evconnlistener_get_base(listener.get()))) {
    // Each byte restarts this one: it ends a connection that says nothing.
    const timeval patience = timevalOf(options.helloSeconds);
    evhttp_set_timeout_tv(m_http.get(), &patience);
    evhttp_set_allowed_methods(m_http.get(), EVHTTP_REQ_GET | EVHTTP_REQ_POST | EVHTTP_REQ_HEAD | EVHTTP_REQ_PUT |
                                                 EVHTTP_REQ_DELETE | EVHTTP_REQ_CONNECT);
    // Called as each connection is accepted.
    evhttp_set_bevcb(
        m_http.get(),
        [](event_base* loop, void* self) {
            auto& port = *static_cast<HttpPort*>(self);
            port.m_gate.accepted(port.m_listener);
            bufferevent* stream = bufferevent_socket_new(loop, -1, BEV_OPT_CLOSE_ON_FREE);
            if (stream)
                port.m_connections.emplace(stream, std::make_unique<Connection>(stream, port));
            return stream;
        },
        this);
    m_gate.guard(listener.get());
    evhttp_set_max_body_size(m_http.get(), kLongestBody);
    evhttp_set_max_headers_size(m_http.get(), kLongestHeaders);
    evhttp_set_default_content_type(m_http.get(), "application/octet-stream");
    evhttp_set_gencb(
        m_http.get(), [](evhttp_request* request, void* self) { static_cast<HttpPort*>(self)->serve(request); }, this);
    evhttp_bind_listener(m_http.get(), listener.release());
}

HttpPort::~HttpPort() {
    // Only a reply frees a request whose client has gone.
    for (evhttp_request* request : m_unanswered)
        sendReply(request, {HTTP_SERVUNAVAIL});
}

void HttpPort::sweep() {
    std::erase_if(m_connections, [](const auto& entry) { return entry.second->isEnded(); });
}

void HttpPort::serve(evhttp_request* request) {
    Connection* connection = connectionOf(request);
    if (connection)
        connection->serving();
    if (const int status = refusalOf(request))
        return refuse(request, status);
    m_unanswered.insert(request);
    m_api.serve(readRequest(request), [this, request](const HttpReply& reply) {
        m_unanswered.erase(request);
        if (Connection* connection = connectionOf(request))
            connection->answered();
        sendReply(request, reply);
    });
}

HttpPort::Connection* HttpPort::connectionOf(evhttp_request* request) {
    evhttp_connection* connection = evhttp_request_get_connection(request);
    const auto found =
        connection ? m_connections.find(evhttp_connection_get_bufferevent(connection)) : m_connections.end();
    return found == m_connections.end() ? nullptr : found->second.get();
}

void HttpPort::forget(bufferevent* stream) {
    m_connections.erase(stream);
}

} // namespace server
