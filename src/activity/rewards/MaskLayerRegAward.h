#pragma once

#include "activity/rewards/MaskLayer.h"

/// A mask with two clear windows side by side, which can go away at the first touch.
class MaskLayerRegAward : public MaskLayer {
public:
    bool init();

    /// Both windows take the first one's height; the second lies to the right of the first.
    void setWindowRect(const engine::Rect& first, const engine::Rect& second);
    void setTouchDisappearEnabled(bool enabled);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch&) override;
    void onTouchCancelled(const engine::Touch&) override {}

private:
    /// Covers the gap between the windows.
    engine::Layout* m_gap = nullptr;
    engine::Rect m_first;
    engine::Rect m_second;
    bool m_touchDisappear = false;
};
