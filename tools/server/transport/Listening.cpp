/*
 * Binds a libevent listener to the loopback address; with no accept callback yet, it takes no
 * connection until its owner sets one.
 */
#include "server/transport/Listening.h"

#include "server/Options.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>

#include <cstring>

namespace server {

Listener listenOn(event_base& loop, std::uint16_t& port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(kLoopback)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    constexpr unsigned kFlags = LEV_OPT_CLOSE_ON_FREE | LEV_OPT_CLOSE_ON_EXEC | LEV_OPT_REUSEABLE;
    Listener listener(evconnlistener_new_bind(&loop, nullptr, nullptr, kFlags, -1, generic, size));
    if (!listener)
        throw std::runtime_error(fmt::format("can't listen on port {}: {}", port, std::strerror(errno)));

    // Accepted sockets inherit this, so that small frames are not held back.
    const int socket = evconnlistener_get_fd(listener.get());
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // This overwrites the address with the one really bound, so a request for port 0 yields the
    // number that the system chose.
    getsockname(socket, generic, &size);
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace server
