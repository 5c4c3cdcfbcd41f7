#pragma once

#include "engine/scene/Node.h"

// What the result dialogs and the win panels have in common.

/// The tag of the fan that turns inside `makeRayLight`'s node.
inline constexpr int kRayFanTag = 1;

/// Twelve rays about the node's position, of which the upper half shows.
engine::Node* makeRayLight(const std::string& ray);

/// A nine-slice back with a highlight in each corner and a title bar, named "titleBar", along its top.
engine::Node* makeTitledPlate(engine::Size size, const std::string& back, const std::string& highlight,
                              const std::string& titleBar);
