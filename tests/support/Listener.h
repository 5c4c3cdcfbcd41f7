/*
 * Opens a non-blocking TCP socket on loopback, binds it to port 0 so that the kernel picks a free
 * one, and reads the choice back into `address`.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

/// A socket that listens on a free loopback port.
struct Listener {
    Listener() {
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        socklen_t length = sizeof local;
        // When socket() has failed, bind gets -1 and fails too, so this check covers it.
        if (bind(descriptor, generic, length) != 0 || listen(descriptor, 32) != 0 ||
            getsockname(descriptor, generic, &length) != 0)
            throw std::runtime_error("can't listen");
        address = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
    }
    Listener(const Listener&) = delete;
    ~Listener() { close(descriptor); }

    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string address;
};
