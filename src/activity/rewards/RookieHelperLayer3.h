#pragma once

#include "engine/scene/Layer.h"

#include <functional>

/// Lights one or two parts of the register award under a band of text, and goes at the first touch.
class RookieHelperLayer3 : public engine::Layer {
public:
    /// A second rectangle of no size lights nothing.
    virtual bool init(const engine::Rect& highlight, const engine::Rect& second, engine::Size size);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch&) override;
    void onTouchCancelled(const engine::Touch&) override {}

    /// Runs as the overlay goes.
    std::function<void()> m_callback;

private:
    void light(const engine::Rect& rect);
};
