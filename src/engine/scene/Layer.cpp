/*
 * Sets up screen-sized nodes and one that fills its area with a single colour.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Display.h"

namespace engine {

Layer::Layer() {
    setSize(visibleSize());
    setAnchor(anchor::center);
    setIgnoresAnchor(true);
}

ColorLayer::ColorLayer() {
    setOpacity(0);
    setCascadeOpacity(false);
}

bool ColorLayer::init(Color color) {
    setColor(color);
    // setColor leaves the opacity alone, so the colour's alpha must be set separately.
    setOpacity(color.a);
    return true;
}

bool ColorLayer::init(Color color, Size size) {
    setSize(size);
    return init(color);
}

void ColorLayer::draw(DrawList& list, const Paint& paint) {
    list.fill(paint, {{}, size()});
}

} // namespace engine
