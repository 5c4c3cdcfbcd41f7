/*
 * Surrounds one rectangle with four dim panels and leaves the rectangle itself uncovered. init
 * makes the panels once; each new window only moves, sizes or hides them.
 */
#include "activity/rewards/MaskLayer.h"

#include "engine/render/Display.h"

using namespace engine;

namespace {

constexpr Color kDim{0, 0, 0, 128};

void cover(Layout& item, Vec2 at, Size size, bool shown) {
    item.setVisible(shown);
    if (!shown)
        return;
    item.setPosition(at);
    item.setSize(size);
}

} // namespace

bool MaskLayer::init() {
    for (Layout*& item : m_items)
        item = add(createMaskItem());
    return true;
}

Layout* MaskLayer::createMaskItem() {
    auto* item = create<Layout>(Size(1, 1));
    item->setTouchEnabled(true);
    item->setBackgroundColor(kDim);
    return item;
}

void MaskLayer::setWindowRect(const Rect& window) {
    m_window = window;
    const Size screen = visibleSize();
    const auto [x, y, w, h] = window;
    // On a 1000 by 600 screen, window {100, 200, 300, 150} gives a top panel 250 high from y 350,
    // a bottom one 200 high, and between them a left one 100 wide and a right one 600 wide from x
    // 400.
    cover(item(Top), {0, y + h}, {screen.width, screen.height - (y + h)}, y + h < screen.height);
    cover(item(Bottom), {0, 0}, {screen.width, y}, y > 0);
    cover(item(Left), {0, y}, {x, h}, x > 0 && h > 0);
    cover(item(Right), {x + w, y}, {screen.width - (x + w), h}, screen.width > x + w && h > 0);
}

void MaskLayer::setMaskColor(Color color) {
    for (Layout* item : m_items)
        item->setBackgroundColor(color);
}
