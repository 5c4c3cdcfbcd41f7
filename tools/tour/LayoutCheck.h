#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace tour {

/// What a program can see wrong in what the screen shows: a text reaching outside the window or beyond the sides of its
/// button, two texts over each other, a dialog leaving the window. Each finding is a line naming the nodes.
std::vector<std::string> layoutFindings(engine::Scene& scene);

} // namespace tour
