#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"

// The pieces that the newcomer's guide overlays point with.
namespace guide {

engine::NineSlice* makeHighlightFrame(const engine::Rect& insets);
/// Bobs for ever: out by `offset` and back, 0.2 s each way.
engine::Sprite* makeArrow(engine::Vec2 offset);
/// The guide's yellow text in its frame, which is at least as wide as the text and at least `width`.
engine::NineSlice* makeTips(const std::string& textKey, float width = 0);

} // namespace guide
