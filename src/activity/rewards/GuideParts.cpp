/*
 * Builds the ready-made nodes that point things out to a newcomer: a stretchable frame, a bobbing
 * arrow and a framed line of text. Each function returns a new node that has not been added to any
 * parent, so placing it is up to the caller.
 */
#include "activity/rewards/GuideParts.h"

#include "app/Tr.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace guide {

namespace {

constexpr Color kTipsColor{241, 255, 15};
constexpr float kTipsFontSize = 28;
constexpr float kTipsHeight = 64;
/// Room for the frame's border on both sides of the text.
constexpr float kTipsMargin = 32;
constexpr float kBobSeconds = 0.2f;

} // namespace

NineSlice* makeHighlightFrame(const Rect& insets) {
    // Made with an empty size; the insets come from the caller.
    return create<NineSlice>("free_chip_register_award_frame.png", Size(), insets);
}

Sprite* makeArrow(Vec2 offset) {
    auto* arrow = create<Sprite>("free_chip_register_arrow.png");
    // The second move undoes the first, so the arrow doesn't drift however long it bobs.
    arrow->run(act::forever(act::sequence(act::moveBy(kBobSeconds, offset), act::moveBy(kBobSeconds, -offset))));
    return arrow;
}

NineSlice* makeTips(const std::string& textKey, float width) {
    auto* label = create<Label>(
        tr(textKey), TextStyle{.font = localFont(), .size = kTipsFontSize, .align = Align::Center}, kTipsColor);
    // Text 200 wide needs 232, so a width of 180 gives a frame of 232 and a width of 300 gives one
    // of 300. With the default of 0 the text alone decides.
    const float needed = label->width() + kTipsMargin;
    auto* frame = create<NineSlice>("free_chip_register_tips_frame.png",
                                    Size(width > needed ? width : needed, kTipsHeight), Rect(20, 20, 4, 4));
    frame->add(label, {.at = frame->size().center()});
    return frame;
}

} // namespace guide
