#pragma once

#include "app/bridge/DeviceCallbacks.h"
#include "engine/core/Timers.h"
#include "engine/scene/Application.h"

/// The game's entry: it sets the engine up, starts preloading, shows the first scene, and tells everyone when the game
/// goes to the background and comes back (see `AppEvents.h`).
class GameApplication : public engine::Application {
public:
    static constexpr char kWindowTitle[] = "Tamo";

    static GameApplication& getInstance() { return engine::shared<GameApplication>(); }

    GameApplication();
    ~GameApplication() override;

    bool launch() override;
    void enterBackground() override;
    /// After half an hour away, restarts the program instead.
    void enterForeground() override;

private:
    void onForegroundReady(int secondsAway);
    void onReturnFromPlatform();

    bool m_inForeground = true;
    std::int64_t m_backgroundSince = -1;
    DeviceCallbacks m_deviceCallbacks;
    engine::Subscriptions m_subscriptions;
    engine::Timers m_timers;
};

/// The version of this library, as "V1.0.1".
std::string GetVer();
