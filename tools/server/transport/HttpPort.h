#pragma once

#include "server/Options.h"
#include "server/api/Api.h"
#include "server/transport/AcceptGate.h"

#include <event2/http.h>

#include <set>

namespace server {

/// Carries HTTP requests to the API, and its replies back.
class HttpPort {
public:
    HttpPort(Listener listener, Api& api, const Options& options, AcceptGate& gate);
    HttpPort(const HttpPort&) = delete;
    HttpPort& operator=(const HttpPort&) = delete;
    ~HttpPort();

private:
    void serve(evhttp_request* request);

    Api& m_api;
    AcceptGate& m_gate;
    Owned<evhttp, evhttp_free> m_http;
    std::set<evhttp_request*> m_unanswered;
};

} // namespace server
