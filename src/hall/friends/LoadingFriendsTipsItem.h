#pragma once

#include "engine/scene/Node.h"

/// The row with a spinner that stands in the list while the friends are loading.
class LoadingFriendsTipsItem : public engine::Node {
public:
    bool init(float width);
};
