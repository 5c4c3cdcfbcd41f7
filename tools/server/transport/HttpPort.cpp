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

void sendReply(evhttp_request* raw, const HttpReply& reply) {
    // The reply then goes nowhere, and frees the request as one to a client that has gone does.
    if (evhttp_connection* connection = evhttp_request_get_connection(raw); reply.isCut && connection)
        ::shutdown(bufferevent_getfd(evhttp_connection_get_bufferevent(connection)), SHUT_RDWR);
    evbuffer_add(evhttp_request_get_output_buffer(raw), reply.body.data(), reply.body.size());
    evhttp_send_reply(raw, reply.status, nullptr, nullptr);
}

} // namespace

HttpPort::HttpPort(Listener listener, Api& api)
    : m_api(api), m_http(evhttp_new(evconnlistener_get_base(listener.get()))) {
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
    m_unanswered.insert(request);
    m_api.serve(readRequest(request), [this, request](const HttpReply& reply) {
        m_unanswered.erase(request);
        sendReply(request, reply);
    });
}

} // namespace server
