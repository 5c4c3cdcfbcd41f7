/*
 * Builds an overlay of the caller's size: a glow, a frame and an arrow for each lit rectangle,
 * then a band made of two halves with two texts on it. After that it waits for a touch, whose end
 * runs the callback and removes the layer.
 */
#include "activity/rewards/RookieHelperLayer3.h"

#include "activity/rewards/GuideParts.h"
#include "app/Tr.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"

using namespace engine;

namespace {

constexpr float kBandY = 117;
/// The bar picture is a thin strip that the band stretches.
constexpr float kBandStretch = 23;
constexpr float kFontSize = 24;

} // namespace

bool RookieHelperLayer3::init(const Rect& highlight, const Rect& second, Size size) {
    setTouchEnabled(true);
    setSize(size);
    const float middle = size.width * 0.5f;

    light(highlight);
    if (second.size() != Size())
        light(second);

    // Both halves hang by their right edge on the middle line. Turning the second by 180 degrees
    // about that edge makes it run to the other side.
    for (const bool flipped : {false, true}) {
        auto* half = add(create<Sprite>("free_chip_register_award_bar.png"),
                         {.at = Vec2(middle, kBandY), .anchor = anchor::right});
        half->setScale(1, kBandStretch);
        if (flipped)
            half->setFlip({0, 180});
    }
    const TextStyle style{.font = localFont(), .size = kFontSize};
    add(create<Label>(tr("rookie_award.rookie_award_tips"), style, Color(241, 255, 14)),
        {.at = Vec2(middle, kBandY), .anchor = anchor::bottom});
    add(create<Label>(tr("rookie_award.rookie_touch_tips"), style, Color(136, 136, 133)),
        {.at = Vec2(middle, kBandY - 10), .anchor = anchor::top});
    return true;
}

void RookieHelperLayer3::light(const Rect& rect) {
    constexpr float kMargin = 5;
    constexpr Color kGlow{255, 255, 255, 30};
    // The glow reaches 5 beyond the rectangle on each side and the frame stays 5 inside it: for a
    // width of 100 they are 110 and 90 wide.
    auto* item = add(create<Layout>(Size(rect.width + 2 * kMargin, rect.height + 2 * kMargin)),
                     {.at = Vec2(rect.x - kMargin, rect.y - kMargin), .anchor = anchor::bottomLeft});
    item->setBackgroundColor(kGlow);
    item->add(guide::makeHighlightFrame({30, 30, 4, 4}),
              {.at = item->size().center(), .size = Size(rect.width - 2 * kMargin, rect.height - 2 * kMargin)});
    add(guide::makeArrow({0, 10}),
        {.at = Vec2(rect.x + rect.width * 0.5f, rect.maxY() + 10), .anchor = anchor::bottom});
}

void RookieHelperLayer3::onTouchEnded(const Touch&) {
    // The callback goes first, because removal may free this layer and m_callback with it.
    if (m_callback)
        m_callback();
    removeFromParent();
}
