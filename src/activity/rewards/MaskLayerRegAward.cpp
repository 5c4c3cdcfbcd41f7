/*
 * Clears two windows by masking round their joint rectangle and laying a fifth panel over the
 * strip between them.
 */
#include "activity/rewards/MaskLayerRegAward.h"

using namespace engine;

bool MaskLayerRegAward::init() {
    MaskLayer::init();
    m_gap = add(createMaskItem());
    // The gap panel must exist by now, because this call goes through all five panels.
    setTouchDisappearEnabled(true);
    return true;
}

void MaskLayerRegAward::setWindowRect(const Rect& first, const Rect& second) {
    m_first = first;
    m_second = second;
    // With the first window {100, 200, 50, 80} and the second 60 wide at x 250, the joint width is
    // 250 - 100 + 60 = 210, and the gap panel is 100 wide from x 150.
    MaskLayer::setWindowRect({first.x, first.y, second.x - first.x + second.width, first.height});
    m_gap->setSize({second.x - first.maxX(), first.height});
    m_gap->setPosition({first.maxX(), first.y});
    m_gap->setVisible(true);
}

void MaskLayerRegAward::setTouchDisappearEnabled(bool enabled) {
    if (m_touchDisappear == enabled)
        return;
    m_touchDisappear = enabled;
    // Either the layer hears every touch and goes, or the dimmed parts just keep touches from what lies behind.
    for (Layout* part : {&item(Top), &item(Bottom), &item(Left), &item(Right), m_gap})
        part->setTouchEnabled(!enabled);
    setTouchEnabled(enabled);
}

void MaskLayerRegAward::onTouchEnded(const Touch&) {
    if (m_touchDisappear)
        removeFromParent();
}
