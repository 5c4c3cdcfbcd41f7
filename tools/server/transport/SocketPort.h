#pragma once

#include "server/sockets/Service.h"
#include "server/transport/Listening.h"

namespace server {

/// Accepts a service's connections, shakes hands, and turns their bytes into frames.
class SocketPort {
public:
    SocketPort(Listener listener, Service& service, std::string handshakeKey);
    SocketPort(const SocketPort&) = delete;
    SocketPort& operator=(const SocketPort&) = delete;

    /// Frees the closed connections. It is called between events, when nothing is using them.
    void sweep();

private:
    class Connection;

    Listener m_listener;
    Service& m_service;
    const std::string m_handshakeKey;
    std::vector<std::shared_ptr<Connection>> m_connections;
};

} // namespace server
