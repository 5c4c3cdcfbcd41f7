#pragma once

#include "engine/scene/Layer.h"

/// Shows whose turn it is at the new-ways table: a glow at another player's edge of the screen, or the table's own
/// light for the local player.
class TurnLights : public engine::Layer {
public:
    bool init();

    void showActivityLight(int position);
    void hideActivityLight();
    void fadeOutTableLight();

private:
    void showTableLight();
};
