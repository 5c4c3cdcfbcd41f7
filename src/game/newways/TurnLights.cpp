/*
 * Keeps four edge glows, tagged by position, and a table light that exists only around the local
 * player's turn. init creates the glows and must run first, because the other methods fetch them
 * by tag. Changing the turn fades the glows, while the table light is created anew and removed by
 * name.
 */
#include "game/newways/TurnLights.h"

#include "app/DeviceResolution.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSlice.h"
#include "game/table/TableTimes.h"

using namespace engine;

namespace {

constexpr char kTableLight[] = "TABLE_LIGHT";
constexpr int kEdges = 4;

struct LightSizes {
    float shareOfWidth;
    float sideWidth;
    float tableWidth;
};

LightSizes lightSizes() {
    switch (GetDeviceResolutionType()) {
    case DeviceResolutionType::Ratio16x9:
    case DeviceResolutionType::Ratio16x10:
        return {0.53f, 202, 607};
    case DeviceResolutionType::Ratio4x3:
        return {0.43f, 101, 410};
    default:
        return {0.55f, 202, 528};
    }
}

} // namespace

bool TurnLights::init() {
    // Indexed by position: 0 and 2 lie on the vertical axis, 1 and 3 on the horizontal one.
    constexpr Vec2 kOutwards[kEdges] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const LightSizes sizes = lightSizes();
    for (int position = 0; position < kEdges; ++position) {
        const Vec2 out = kOutwards[position];
        const bool isSide = out.y == 0;
        auto* light = create<Sprite>(isSide ? "table_light_for_player_v.png" : "table_light_for_player_h.png");
        // Distance from the centre to a light flush with the edge, plus 10. A light 200 wide in a
        // layer 1000 wide gives 400 + 10, before scaling.
        const Vec2 reach = (size() - light->size()).center() + Vec2(10, 10);
        add(light, {.at = size().center() + Vec2(out.x * reach.x, out.y * reach.y), .tag = position});
        light->setFlippedX(out.x < 0);
        light->setFlippedY(out.y > 0);
        light->setScale((isSide ? sizes.sideWidth : sizes.shareOfWidth * width()) / light->width() * 1.75f, 3.5f);
    }
    hideActivityLight();
    return true;
}

void TurnLights::showActivityLight(int position) {
    for (int edge = 0; edge < kEdges; ++edge) {
        // A fade still running from the last turn would work against the new one.
        child(edge)->stopAllActions();
        // For position 0 all four glows fade out.
        child(edge)->run(act::fadeTo(tableTimes::kTurnLight, edge == position && position != 0 ? 255 : 0));
    }
    removeChild(kTableLight);
    if (position == 0)
        showTableLight();
}

void TurnLights::showTableLight() {
    auto* light = create<NineSlice>("table_activity_light.png", Size(lightSizes().tableWidth, 277), Rect(50, 50, 1, 1));
    add(light, {.at = size().center() + Vec2(0, 7), .name = kTableLight});
    light->setOpacity(0);
    light->run(act::fadeIn(tableTimes::kOwnTurnLight));
}

void TurnLights::fadeOutTableLight() {
    if (Node* light = child(kTableLight)) {
        light->stopAllActions();
        // The light keeps its name until the fade ends, so a new turn can still remove it early.
        light->run(act::sequence(act::fadeOut(tableTimes::kOwnTurnLight), act::remove()));
    }
}

void TurnLights::hideActivityLight() {
    for (int edge = 0; edge < kEdges; ++edge) {
        child(edge)->stopAllActions();
        child(edge)->setOpacity(0);
    }
    removeChild(kTableLight);
}
