#pragma once

#include "activity/rewards/MaskLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

/// Dims the whole screen; once given a rectangle, clears it, frames it and points at it from the right with a text.
class RookieHelperLayer2 : public MaskLayer {
public:
    bool init();

    /// In world points.
    void setLayerHighLightRect(const engine::Rect& world);

private:
    engine::NineSlice* m_frame = nullptr;
    engine::Sprite* m_arrow = nullptr;
    engine::NineSlice* m_tips = nullptr;
};
