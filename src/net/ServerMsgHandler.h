#pragma once

/// Base of the objects through which the player-state hub hears a server.
class ServerMsgHandler {
public:
    virtual ~ServerMsgHandler() = default;

    virtual void init() {}
};
