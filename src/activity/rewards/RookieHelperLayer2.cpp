/*
 * Works in two stages: init dims the screen and makes the frame, arrow and text hidden, then
 * setLayerHighLightRect moves them and the clear window to a rectangle and shows them. It may be
 * called again to move everything, but needs init first.
 */
#include "activity/rewards/RookieHelperLayer2.h"

#include "activity/rewards/GuideParts.h"
#include "engine/render/Display.h"

using namespace engine;

namespace {

/// The clear window lies this far inside the framed rectangle.
constexpr float kWindowInset = 5;
constexpr float kArrowGap = 57.5f;
constexpr float kTipsGap = 102.5f;

} // namespace

bool RookieHelperLayer2::init() {
    MaskLayer::init();
    const Size screen = visibleSize();
    item(Top).setSize(screen * 4);
    item(Top).setPosition({-2 * screen.width, -2 * screen.height});

    m_frame = add(guide::makeHighlightFrame({14, 14, 4, 4}), {.anchor = anchor::bottomLeft, .hidden = true});
    m_arrow = add(guide::makeArrow({-10, 0}), {.hidden = true});
    // The arrow stands beside the rectangle here, not above it, hence the quarter turn.
    m_arrow->setRotation(90);
    m_tips = add(guide::makeTips("rookie_award.color_layer_1_tips"), {.anchor = anchor::left, .hidden = true});
    return true;
}

void RookieHelperLayer2::setLayerHighLightRect(const Rect& world) {
    // Only the origin is converted; the size is used as given, which fits while the layer is not
    // scaled.
    const Vec2 origin = toLocal(world.origin());
    const Rect r(origin, world.size());
    setWindowRect({r.x + kWindowInset, r.y + kWindowInset, r.width - 2 * kWindowInset, r.height - 2 * kWindowInset});
    m_frame->setSize(r.size());
    m_frame->setPosition(origin);
    m_frame->setVisible(true);
    m_arrow->setPosition({r.maxX() + kArrowGap, r.y + r.height * 0.5f});
    m_arrow->setVisible(true);
    m_tips->setPosition({r.maxX() + kTipsGap, r.y + r.height * 0.5f});
    m_tips->setVisible(true);
}
