/*
 * Builds two ornaments as node trees and returns their roots without a parent, so the caller must
 * add them. Parts that callers need later are found by tag or name.
 */
#include "game/extras/results/Ornaments.h"

#include "engine/scene/NineSlice.h"

using namespace engine;

Node* makeRayLight(const std::string& ray) {
    const float reach = picture(ray).size().height;
    auto* light = create<Node>();
    light->setSize({2 * reach, reach});
    light->setAnchor(anchor::bottom);
    light->setClip(Clip::Rectangle);
    // The fan turns about the middle of the clip's bottom edge, so its lower half falls outside
    // and stays unseen.
    Node* fan = light->add(create<Node>(), {.at = {reach, 0}, .tag = kRayFanTag});
    // Angles run from 15 to 345, twelve in all.
    for (int degrees = 15; degrees < 360; degrees += 30)
        fan->add(create<Sprite>(ray), {.anchor = anchor::bottom})->setRotation(degrees);
    return light;
}

Node* makeTitledPlate(Size size, const std::string& back, const std::string& highlight, const std::string& titleBar) {
    auto* plate = create<NineSlice>(back, size, Rect(17, 17, 4, 4));
    // std::exchange hands out the old angle, so the corners get 0, 90, 180 and 270 in this order.
    for (int degrees = 0;
         const Vec2 corner : {anchor::topLeft, anchor::topRight, anchor::bottomRight, anchor::bottomLeft})
        plate->add(create<Sprite>(highlight), {.at = size.at(corner), .anchor = anchor::topLeft})
            ->setRotation(std::exchange(degrees, degrees + 90));
    plate->add(create<NineSlice>(titleBar, Size(size.width - 10, 39), Rect(13, 0, 4, 39)),
               {.at = {size.width / 2, size.height - 24}, .z = 2, .name = "titleBar"});
    return plate;
}
