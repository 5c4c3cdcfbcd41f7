#pragma once

#include "server/Options.h"
#include "server/api/Api.h"
#include "server/transport/AcceptGate.h"

#include <event2/http.h>

#include <map>
#include <set>

namespace server {

/// Carries HTTP requests to the API, and its replies back.
///
/// A request has `Options::helloSeconds` from its first byte to its end, and a kept-alive connection's next request as
/// long from its own first byte; a connection that sends nothing is closed after as long.
class HttpPort {
public:
    HttpPort(Listener listener, Api& api, const Options& options, AcceptGate& gate);
    HttpPort(const HttpPort&) = delete;
    HttpPort& operator=(const HttpPort&) = delete;
    ~HttpPort();

    /// Lets go of the connections that libevent has ended. It is called between events.
    void sweep();

private:
    class Connection;

    void serve(evhttp_request* request);
    Connection* connectionOf(evhttp_request* request);
    void forget(bufferevent* stream);

    Api& m_api;
    AcceptGate& m_gate;
    const Options& m_options;
    /// The server's.
    evconnlistener* m_listener;
    /// Declared before the server, which frees its connections first.
    std::map<bufferevent*, std::unique_ptr<Connection>> m_connections;
    Owned<evhttp, evhttp_free> m_http;
    std::set<evhttp_request*> m_unanswered;
};

} // namespace server
