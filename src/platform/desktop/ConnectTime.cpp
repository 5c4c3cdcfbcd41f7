/*
 * Times TCP connections to a host as a measure of its distance. The address is cut down to a host
 * and a port and looked up, and the first result that accepts three connections in a row gives the
 * mean.
 */
#include "platform/desktop/ConnectTime.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>

namespace platform {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(std::string host) {
    std::string port = host.starts_with("https://") ? "443" : "80";
    if (const std::size_t scheme = host.find("://"); scheme != std::string::npos)
        host.erase(0, scheme + 3);
    // The scheme must be gone by now, or its own slashes and colon would be found here. What is
    // left, such as "host:8443/x", loses its path first and then yields port 8443 in place of the
    // default.
    host = host.substr(0, host.find('/'));
    if (const std::size_t colon = host.rfind(':'); colon != std::string::npos) {
        port = host.substr(colon + 1);
        host.erase(colon);
    }
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // A failed lookup gives a null pointer, which `unique_ptr` never passes to its deleter.
    return {getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0 ? found : nullptr, freeaddrinfo};
}

bool connectOnce(const addrinfo& address) {
    constexpr timeval kTimeout{.tv_sec = 3};
    const int descriptor = socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (descriptor < 0)
        return false;
    // On Linux the send timeout also limits `connect`, so a silent host costs three seconds, not
    // minutes.
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kTimeout, sizeof kTimeout);
    const bool connected = connect(descriptor, address.ai_addr, address.ai_addrlen) == 0;
    close(descriptor);
    return connected;
}

} // namespace

std::optional<double> measureConnectTime(const std::string& address) {
    constexpr int kConnections = 3;
    const Addresses addresses = resolve(address);
    for (const addrinfo* candidate = addresses.get(); candidate; candidate = candidate->ai_next) {
        // Started anew for each candidate, so neither the lookup nor an address that failed counts
        // towards the mean.
        const auto start = std::chrono::steady_clock::now();
        int made = 0;
        while (made < kConnections && connectOnce(*candidate))
            ++made;
        if (made == kConnections)
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / made;
    }
    return std::nullopt;
}

} // namespace platform
