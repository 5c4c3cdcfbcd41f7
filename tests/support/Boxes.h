#pragma once

#include "engine/core/Geometry.h"

/// Whether two boxes on the screen share more than the width of a glyph's margin.
inline bool overlap(const engine::Rect& one, const engine::Rect& other) {
    constexpr float kSlack = 4;
    const engine::Rect both = one.intersection(other);
    return both.width > kSlack && both.height > kSlack;
}
