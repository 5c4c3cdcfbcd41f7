/*
 * Draws the table picture for a mode and a battery gauge near the top left corner. `init` lays the
 * fixed pictures once and subscribes to battery changes, and the gauge is drawn only by that
 * handler. Each change throws the old gauge away and builds a new one, so no state is kept between
 * two readings.
 */
#include "game/table/GameBackGroundLayer.h"

#include "app/DeviceResolution.h"
#include "app/bridge/DeviceCallbacks.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kGaugeTag = 50;
constexpr int kLowestGoodCharge = 16;

const char* screenShape() {
    switch (GetDeviceResolutionType()) {
    case DeviceResolutionType::Ratio16x9:
    case DeviceResolutionType::Ratio16x10:
        return "16to9";
    case DeviceResolutionType::Ratio3x2:
        return "3to2";
    default:
        return "4to3";
    }
}

} // namespace

bool GameBackGroundLayer::init(GAME_MODE mode) {
    addTableTop(mode);
    if (mode == GAME_MODE::NewWays)
        addGrass();
    subscriptions().listen(
        kBatteryChangedEvent, [this](int percent) { OnBatteryChangedCallback(percent); }, -1);
    return true;
}

void GameBackGroundLayer::addTableTop(GAME_MODE mode) {
    const bool newWays = mode == GAME_MODE::NewWays;
    auto* top = create<Sprite>(fmt::format("texture/{}desktop{}.jpg", newWays ? "new_" : "", screenShape()));
    add(top, {.at = {width() / 2, height()}, .anchor = {0.5, 1}});
    // The new-ways top keeps its proportions when it covers the screen; the rest lies outside.
    if (!newWays || top->width() < width() || top->height() < height())
        top->stretchTo(size());
}

void GameBackGroundLayer::addGrass() {
    add(create<Sprite>("desktop_left_grass.png"), {.at = {0, 0}, .anchor = {0, 0}});
    add(create<Sprite>("desktop_right_grass.png"), {.at = {width(), 0}, .anchor = {1, 0}});
}

void GameBackGroundLayer::OnBatteryChangedCallback(int percent) {
    const bool low = percent < kLowestGoodCharge;
    // The bar is a child of the gauge, so removing the gauge by its tag takes both away before the
    // new ones are added.
    removeChild(kGaugeTag);
    auto* gauge = add(create<Sprite>(low ? "dianchi-dianliangbuzu.png" : "dianchi-waikuang.png"),
                      {.at = {87, height() - 42}, .anchor = {0, 1}, .tag = kGaugeTag});
    // The low picture stands alone, without a bar. It is used up to 15 percent, and the bar is
    // drawn from 16.
    if (low)
        return;
    // The bar's picture is 6 wide, and 17 when the battery is full.
    auto* bar = gauge->add(create<Sprite>("dianchi-nei.png"), {.at = {4, 0}, .anchor = {0, 0}, .tag = 1});
    // Scales the width only, from the left edge: 100 percent gives 1700 / 600 = 2.83, and 6 * 2.83
    // = 17; 50 percent gives 1.42, a bar 8.5 wide.
    bar->setScale(percent * 17 / 600.f, 1);
}
