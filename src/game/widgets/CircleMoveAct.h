#pragma once

#include "engine/actions/Actions.h"

/// Moves a node from `start` along an arc about `centre`: clockwise for direction 0, else the other way.
struct CircleMoveAct {
    static engine::ActionPtr create(float seconds, engine::Vec2 centre, engine::Vec2 start, float degrees,
                                    int direction);
    /// Through the angle whose chord is as long as from `start` to `end`.
    static engine::ActionPtr create(float seconds, engine::Vec2 centre, engine::Vec2 start, engine::Vec2 end,
                                    int direction);
};
