#pragma once

#include "activity/rewards/MaskLayer.h"

/// Dims all but a rectangle, and points into it with an arrow under a short text.
class RookieHelperLayer1 : public MaskLayer {
public:
    virtual bool init(const engine::Rect& window);
};
