#pragma once

#include "cards/GameMode.h"
#include "engine/scene/Layer.h"

/// The table top of a mode, with the battery gauge.
class GameBackGroundLayer : public engine::Layer {
public:
    bool init(GAME_MODE mode);

private:
    void addTableTop(GAME_MODE mode);
    void addGrass();
    void OnBatteryChangedCallback(int percent);
};
