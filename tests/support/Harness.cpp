#include "support/Harness.h"

#include "app/ResourceLoader.h"
#include "engine/render/Display.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Harness::Harness(Size pixels) : Stage(pixels) {
    ResourceLoader& resources = ResourceLoader::getInstance();
    resources.loadResource();
    waitUntil([&] { return resources.m_isHallResLoaded && resources.m_isRoomResLoaded; }, "the resources");
}

Scene* Harness::showFelt() {
    showEmptyScene();
    add(create<Sprite>("gallery/felt.jpg"), {.at = visibleSize().center(), .size = visibleSize(), .z = -1000});
    return runningScene();
}
