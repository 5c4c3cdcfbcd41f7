#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace tour {

/// What a program can see wrong in what the screen shows: a text reaching outside the window or beyond the sides of its
/// button, two texts over each other, a picture over part of a text, a dialog cut by the window's edge, a picture of
/// the table's own over a seat's head or name, a dialog's close button covered by another dialog. Each finding is a
/// line naming the nodes. `draw` gives the screen's picture as it is now; some suspects are confirmed by drawing the
/// screen without them.
std::vector<std::string> layoutFindings(engine::Scene& scene, const std::function<engine::Image()>& draw);

} // namespace tour
