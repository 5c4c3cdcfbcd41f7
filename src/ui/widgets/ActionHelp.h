#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Progress.h"

namespace ActionHelp {

/// Sets the ring to the time left, and returns the action that runs it down while it turns from green to red.
engine::ActionPtr makeProgressAction(engine::Progress* ring, float totalSeconds, float elapsedSeconds);

/// Gives a sprite another picture, at once.
struct RelapceFrame {
    static engine::ActionPtr create(std::string frameName);
};

} // namespace ActionHelp
