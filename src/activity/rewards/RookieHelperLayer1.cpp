/*
 * Cuts a clear window into the dimming layer, then places a frame, an arrow and a text by offsets
 * from the window's corner.
 */
#include "activity/rewards/RookieHelperLayer1.h"

#include "activity/rewards/GuideParts.h"

using namespace engine;

namespace {

// Both are measured from the window's top edge, so the arrow has 100 points before the text
// begins.
constexpr float kArrowGap = 35;
constexpr float kTipsGap = 135;

} // namespace

bool RookieHelperLayer1::init(const Rect& window) {
    MaskLayer::init();
    setWindowRect(window);
    // The frame, the arrow and the text go with the window, wherever it is.
    const Vec2 origin = window.origin();
    add(guide::makeHighlightFrame({14, 14, 4, 4}), {.at = origin, .anchor = anchor::bottomLeft, .size = window.size()});
    add(guide::makeArrow({0, -10}),
        {.at = origin + Vec2(window.width * 0.5f, window.height + kArrowGap), .anchor = anchor::bottom});
    add(guide::makeTips("rookie_award.color_layer_1_tips", window.width),
        {.at = origin + Vec2(window.width * 0.5f + 10, window.height + kTipsGap), .anchor = anchor::bottom});
    return true;
}
