#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

/// The finger, in screen points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// Closures for the four phases of a touch. Without `began`, every touch is claimed.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallow = true;
};

enum class Key { Back = 6, Enter, Backspace, Delete, Left, Right, Home, End };

struct KeyEvent {
    Key key;
    /// Set it to keep the key from the nodes behind.
    bool stopped = false;
};

} // namespace engine
