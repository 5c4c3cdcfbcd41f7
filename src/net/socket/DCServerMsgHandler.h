#pragma once

#include "engine/core/Events.h"
#include "engine/core/Timers.h"
#include "net/ServerMsgHandler.h"

/// Keeps the data-center session alive: it logs in whenever the line opens, retries a failed one more slowly each time
/// until one opens, ends everything when the account logs in elsewhere, and passes the player's notifications to the
/// player-state hub.
class DCServerMsgHandler : public ServerMsgHandler {
public:
    void init() override;

    /// Goes to the login scene from wherever the player is.
    static void on_returnLoginScene();
    /// True while the open line carries no login, because the player's could not be sent (a token too long for a
    /// frame): what the data center refuses then, it refuses to a stranger.
    static bool isLoginUnsent();

private:
    void on_session_open();
    void on_session_fail();
    void on_player_login_elsewhere();

    static constexpr int kFirstReconnectDelay = 1;

    engine::Subscriptions m_handlers;
    engine::Timers m_timers;
    /// In seconds; doubled before each retry, and back to its start once a line opens.
    int m_reconnectDelay = kFirstReconnectDelay;
};
