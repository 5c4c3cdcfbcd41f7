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

HttpPort::HttpPort(Listener listener, Api& api, const Options& options, AcceptGate& gate)
    : m_api(api), m_gate(gate), m_http(evhttp_new(evconnlistener_get_base(listener.get()))) {
    const timeval patience = timevalOf(options.helloSeconds);
    evhttp_set_timeout_tv(m_http.get(), &patience);
    evhttp_set_allowed_methods(m_http.get(), EVHTTP_REQ_GET | EVHTTP_REQ_POST | EVHTTP_REQ_HEAD | EVHTTP_REQ_PUT |
                                                 EVHTTP_REQ_DELETE | EVHTTP_REQ_CONNECT);
    // Called as each connection is accepted.
    evhttp_set_bevcb(
        m_http.get(),
        [](event_base* loop, void* self) {
            static_cast<HttpPort*>(self)->m_gate.accepted();
            return bufferevent_socket_new(loop, -1, BEV_OPT_CLOSE_ON_FREE);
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

void HttpPort::serve(evhttp_request* request) {
    if (const int status = refusalOf(request))
        return refuse(request, status);
    m_unanswered.insert(request);
    m_api.serve(readRequest(request), [this, request](const HttpReply& reply) {
        m_unanswered.erase(request);
        sendReply(request, reply);
    });
}

} // namespace server
