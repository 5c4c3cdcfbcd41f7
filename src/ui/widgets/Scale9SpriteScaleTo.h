#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// Changes a node's size evenly, so that a nine-slice keeps its corners.
struct Scale9SpriteScaleTo {
    static engine::ActionPtr create(float seconds, float width, float height) {
        return engine::act::custom(seconds, [to = engine::Size(width, height)](engine::Node& node) {
            return [&node, from = node.size(), to](float progress) { node.setSize(from + (to - from) * progress); };
        });
    }
};
