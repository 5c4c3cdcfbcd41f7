#pragma once

#include "engine/scene/Layer.h"

/// Confetti over the whole screen: a burst from the middle, then a shower from the top.
class ColorRibbon : public engine::Layer {
public:
    static ColorRibbon& getInstance();

    /// Ignored while it is on the screen. It leaves by itself.
    void show();
    void hide();

private:
    engine::Node* addRibbon(engine::Vec2 position);
    void burst();
    void shower();

    int m_fallenCount = 0;
};
