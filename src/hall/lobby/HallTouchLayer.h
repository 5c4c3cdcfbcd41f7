#pragma once

#include "engine/core/Notify.h"
#include "engine/scene/Layer.h"

/// Swallows every touch on the screen, and reports where it ends.
class HallTouchLayer : public engine::Layer {
public:
    bool init() {
        setTouchListener({.ended = [this](const engine::Touch& touch) { engine::notify(m_onTouchEnded, touch); }});
        return true;
    }

    void setTouchEndedCallback(std::function<void(const engine::Touch&)> callback) {
        m_onTouchEnded = std::move(callback);
    }

private:
    std::function<void(const engine::Touch&)> m_onTouchEnded;
};
