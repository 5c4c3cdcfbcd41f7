/*
 * Lays a text on a stretched background with a pointer under it, and gives the node a size that
 * covers both. Entering the stage starts the timer that removes the bubble; leaving it, for
 * whatever reason, tells the exit callback. The fade-in is separate and needs its own call.
 */
#include "ui/tips/TipBubble.h"

#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kPointerOverlap = 8;
constexpr float kLifeSeconds = 2;

} // namespace

bool TipBubble::init(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* background = create<NineSlice>("login/hall_tipbubble_rectangle.png");
    if (!background->frame())
        return false;
    auto* label =
        create<Label>(text, TextStyle{.font = fontFile, .size = fontSize, .align = Align::Center}, colors::black);
    // Only a strip 2 wide in the middle stretches, so the rounded ends keep their shape at any
    // text length.
    background->setInsets({background->width() / 2 - 1, 0, 2, background->height()});
    background->setSize({label->width() + 48, background->height()});
    background->add(label, {.at = background->size().center() + Vec2(0, 2)});
    auto* pointer = background->add(create<Sprite>("login/hall_tipbubble_triangle.png"),
                                    {.at = {background->width() / 2, kPointerOverlap}, .anchor = anchor::top});

    // A pointer 20 high overlaps the background by 8 and so adds 12 to the height.
    setSize(background->size() + Size(0, pointer->height() - kPointerOverlap));
    add(background, {.at = size().at(anchor::top), .anchor = anchor::top});
    return true;
}

void TipBubble::show() {
    setOpacity(125);
    run(act::fadeIn(0.3f));
}

void TipBubble::onEnter() {
    Node::onEnter();
    timers().once("SHOW_BUBBLE_TIMER", kLifeSeconds, [this] { removeFromParent(); });
}

void TipBubble::onExit() {
    Node::onExit();
    notify(m_exitCallback, this);
}
