#pragma once

#include "engine/scene/Layer.h"

/// A layer that keeps every touch from what lies under it.
class ModelLayer : public engine::Layer {
public:
    ModelLayer() { setTouchEnabled(true); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
};

/// The colour that dims the screen behind a dialog.
inline constexpr engine::Color kMaskColor{0, 0, 0, 150};

/// A colour layer that keeps every touch from what lies under it.
class ModelColorLayer : public engine::ColorLayer {
public:
    ModelColorLayer() { setTouchEnabled(true); }

    bool init(engine::Color color = kMaskColor) { return ColorLayer::init(color); }
    bool onTouchBegan(const engine::Touch&) override { return true; }
};
