#pragma once

#include "server/Options.h"
#include "server/sockets/Service.h"
#include "server/transport/AcceptGate.h"

namespace server {

/// Accepts a service's connections, shakes hands, and turns their bytes into frames.
class SocketPort {
public:
    /// What a line has not taken yet.
    struct Backlog {
        std::size_t bytes = 0;
        Line* line = nullptr;
    };

    SocketPort(Listener listener, Service& service, std::string handshakeKey, const Options& options, AcceptGate& gate);
    SocketPort(const SocketPort&) = delete;
    SocketPort& operator=(const SocketPort&) = delete;

    /// Frees the closed connections. It is called between events, when nothing is using them.
    void sweep();
    /// Adds those of the open lines.
    void collectBacklogs(std::vector<Backlog>& backlogs) const;

private:
    class Connection;

    Listener m_listener;
    Service& m_service;
    const std::string m_handshakeKey;
    const Options& m_options;
    AcceptGate& m_gate;
    std::vector<std::shared_ptr<Connection>> m_connections;
};

} // namespace server
