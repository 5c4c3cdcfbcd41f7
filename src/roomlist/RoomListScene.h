#pragma once

#include "engine/scene/Layer.h"
#include "roomlist/RoomListService.h"

/// The rooms of one mode. It asks for them each time it comes on screen.
class RoomListScene : public engine::Scene {
public:
    bool init(GAME_MODE mode);

    GAME_MODE mode() const { return m_service->mode(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::RefPtr<RoomListService> m_service;
};
