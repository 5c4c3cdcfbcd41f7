/*
 * Throws 70 ribbons out from the middle and, a second later, starts a shower of 30 from the top.
 * The sprites are made anew for each show, while the layer itself is shared and kept. The count of
 * fallen ribbons ends the show: the last one calls hide, which clears actions and children and
 * leaves the scene.
 */
#include "ui/rewards/ColorRibbon.h"

#include "app/Numbers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/ZOrder.h"
#include "ui/rewards/SharedNode.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPictureCount = 5;
constexpr int kBurstCount = 70;
constexpr int kShowerCount = 30;
constexpr float kOffScreen = 20;
constexpr float kSpinDegrees = 1080;

} // namespace

ColorRibbon& ColorRibbon::getInstance() {
    return *shared<SharedNode<ColorRibbon>>().node;
}

void ColorRibbon::show() {
    if (isRunning() || !runningScene())
        return;
    // Off the stage it may still hold ribbons, a pending shower or a parent from a show cut short.
    hide();
    runningScene()->add(this, {.z = zOrder::dialog});
    burst();
    run(act::after(1, [this] { shower(); }));
}

void ColorRibbon::hide() {
    stopAllActions();
    removeAllChildren();
    removeFromParent();
}

Node* ColorRibbon::addRibbon(Vec2 position) {
    return add(create<Sprite>(fmt::format("color_ribbon_{}.png", makeRandomN(kPictureCount) + 1)), {.at = position});
}

void ColorRibbon::burst() {
    for (int i = 0; i < kBurstCount; ++i) {
        const auto angle = static_cast<float>(makeRandomN(360));
        const Vec2 goal = size().center() + Vec2(-std::sin(angle), std::cos(angle)) * height();
        const float seconds = 0.5f + 0.2f * static_cast<float>(makeRandomN(5));
        Node* ribbon = addRibbon(size().center());
        ribbon->setRotation(angle);
        ribbon->setOpacity(0);
        // The group lasts as long as its longest part, so a ribbon goes after the 2 seconds of
        // turning, even if it arrives sooner.
        ribbon->run(act::sequence(
            act::spawn(act::fadeIn(0.1f), act::moveTo(seconds, goal), act::rotateBy(2, kSpinDegrees)), act::remove()));
    }
}

void ColorRibbon::shower() {
    m_fallenCount = 0;
    // The last ribbon waits 2.9 seconds and is counted after its 4 seconds of turning, so hide
    // comes about 6.9 seconds into the shower.
    const auto countFallen = [this] {
        if (++m_fallenCount == kShowerCount)
            hide();
    };
    for (int i = 0; i < kShowerCount; ++i) {
        const int x = makeRandomN(static_cast<int>(width()));
        addRibbon({x, height() + kOffScreen})
            ->run(act::sequence(act::delay(0.1f * static_cast<float>(i)),
                                act::spawn(act::moveTo(1, {x, -kOffScreen}), act::rotateBy(4, kSpinDegrees)),
                                act::remove(), act::call(countFallen)));
    }
}
