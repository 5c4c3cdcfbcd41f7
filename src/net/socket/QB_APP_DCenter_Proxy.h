#pragma once

#include "net/socket/QB_APP_Game_Proxy.h"

/// The connection to the data center: the session, the lobby, matchmaking and the player's notifications.
class QB_APP_DCenter_Proxy : public QB_APP_Game_Proxy {
public:
    static QB_APP_DCenter_Proxy& instance() { return engine::shared<QB_APP_DCenter_Proxy>(); }

    QB_APP_DCenter_Proxy() : QB_APP_Game_Proxy("DC") {}
    /// Stops the client's threads while they can still make the virtual call.
    ~QB_APP_DCenter_Proxy() override { shutdown(); }

    /// Tries again after QB_CMD_SESSION_FAIL.
    void reconnect() { client().reconnect(); }

private:
    bool dispatchesImmediately() const override { return false; }
};
