#pragma once

#include "engine/core/Events.h"
#include "net/socket/HeartBeater.h"

/// Hears the game server's reports on the line while it is started.
class GameSvrHeartbeater : public HeartBeater {
public:
    static GameSvrHeartbeater& getInstance() { return engine::shared<GameSvrHeartbeater>(); }

private:
    void init() override;
    void stop() override { m_reports.cancel(); }

    engine::Subscription m_reports;
};
