#pragma once

#include "app/GroundInterface.h"
#include "cards/GameMode.h"
#include "engine/scene/Layer.h"

class GameService;

/// Tells the waiting table that the player state now names its game server and room.
inline constexpr engine::Event<> kMatchRoomDataComplete{"GET_MATCHROOM_DATA_COMPLETE_CUSTOM"};

/// The table: its background, the view of its mode and the chat panel.
class GameScene : public engine::Scene, public GroundInterface {
public:
    /// The flag tells how the player came here, and changes nothing.
    bool init(bool enterFlag, GAME_MODE mode);

    GameService& service() const { return *m_service; }
    /// The tutorial's status has arrived. The view looks at it by itself, with each turn.
    void checkTableWizard() {}

    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground(long secondsAway) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::RefPtr<GameService> m_service;
};
