#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Timers.h"

/// Plays a prop being thrown at a player: its flight, its scene over the head, and its sound. Each sprite goes on the
/// running scene and removes itself, so any number of throws can overlap.
class PropsHelper {
public:
    static PropsHelper& getInstance() { return engine::shared<PropsHelper>(); }

    /// `name` is "daoju-1" to "daoju-6"; any other does nothing. The points are on the screen.
    void runAnimation(std::string_view name, engine::Vec2 from, engine::Vec2 to);

private:
    engine::Timers m_soundTimers;
};
