/*
 * Makes actions for other nodes to run. The ring's action shrinks it and tints it side by side,
 * with the tints placed by shares of the total time, so a ring that starts late begins in the
 * colour already due.
 */
#include "ui/widgets/ActionHelp.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

struct ColorStep {
    float shareOfTime;
    Color color;
};

constexpr ColorStep kColorSteps[] = {{3.f / 8, colors::yellow}, {5.f / 8, {255, 127, 0}}, {7.f / 8, colors::red}};
constexpr float kTintSeconds = 1;

} // namespace

ActionPtr ActionHelp::makeProgressAction(Progress* ring, float totalSeconds, float elapsedSeconds) {
    ring->setPercent(totalSeconds > 0 ? 100 - elapsedSeconds / totalSeconds * 100 : 0);
    ring->setColor(colors::green);

    std::vector<ActionPtr> tints;
    float time = elapsedSeconds;
    for (const auto& [shareOfTime, color] : kColorSteps) {
        const float start = shareOfTime * totalSeconds;
        if (start <= elapsedSeconds) {
            ring->setColor(color);
            continue;
        }
        // Each wait counts from the end of the tint before. For 40 seconds from the start, the
        // tints begin at 15, 25 and 35, so the waits are 15, 9 and 9.
        tints.push_back(act::sequence(act::delay(start - time), act::tintTo(kTintSeconds, color)));
        time = start + kTintSeconds;
    }
    return act::spawn(act::progressTo(totalSeconds - elapsedSeconds, 0), act::sequence(std::move(tints)));
}

ActionPtr ActionHelp::RelapceFrame::create(std::string frameName) {
    return act::callWithNode([frameName = std::move(frameName)](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node))
            sprite->setPicture(frameName);
    });
}
