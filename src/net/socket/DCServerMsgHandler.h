#pragma once

#include "engine/core/Events.h"
#include "engine/core/Timers.h"
#include "net/ServerMsgHandler.h"

/// Keeps the data-center session alive: it logs in whenever the line opens, retries a failed one ever more slowly, ends
/// everything when the account logs in elsewhere, and passes the player's notifications to the player-state hub.
class DCServerMsgHandler : public ServerMsgHandler {
public:
    void init() override;

    /// Goes to the login scene from wherever the player is.
    static void on_returnLoginScene();

private:
    void on_session_fail();
    void on_player_login_elsewhere();

    engine::Subscriptions m_handlers;
    engine::Timers m_timers;
    /// In seconds. A successful session does not bring it back down.
    int m_reconnectDelay = 1;
};
