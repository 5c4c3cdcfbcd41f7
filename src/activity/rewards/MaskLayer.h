#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Layout.h"

#include <array>

/// Dims the screen but for one clear window. What falls on the dimmed part is kept from the nodes behind.
class MaskLayer : public engine::Layer {
public:
    bool init();
    virtual engine::Layout* createMaskItem();

    /// In the layer's points.
    void setWindowRect(const engine::Rect& window);
    const engine::Rect& getWindowRect() const { return m_window; }
    void setMaskColor(engine::Color color);

protected:
    enum Side { Top, Bottom, Left, Right };

    engine::Layout& item(Side side) const { return *m_items[side]; }

private:
    std::array<engine::Layout*, 4> m_items{};
    engine::Rect m_window;
};
