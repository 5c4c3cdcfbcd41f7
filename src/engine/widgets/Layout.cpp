/*
 * Draws a panel's background and, once setStacked has been called, lines up its visible children
 * from the top edge down, again on entering and with every update.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/DrawList.h"

namespace engine {

// Works from the bounding box, so the node's anchor does not matter: a box with its left at 10 and
// top at 50 moves by (-10, 30) to reach (0, 80).
void placeTopLeft(Node& node, Vec2 corner) {
    const Rect box = node.boundingBox();
    // Rounding errors must not keep a still screen redrawing.
    if (const Vec2 shift = corner - Vec2(box.x, box.maxY()); shift.length() > 0.01f)
        node.setPosition(node.position() + shift);
}

bool Layout::init(Size size) {
    setSize(size);
    return true;
}

void Layout::setBackground(const std::string& pictureName, const Rect& insets) {
    if (!m_background) {
        m_background = addPart(create<NineSlice>(), {.z = -1});
        m_background->setPin(kFillParent);
    }
    m_background->init(pictureName, size(), insets);
}

void Layout::setStacked(float spacing) {
    m_stackSpacing = spacing;
    setUpdating(true);
    stackChildren();
}

void Layout::stackChildren() {
    float top = height();
    for (Node* node : children())
        if (m_stackSpacing && node->isVisible()) {
            placeTopLeft(*node, {0, top});
            // In a panel 200 high with a spacing of 10, children 50 and 30 high get their tops at
            // 200 and 140. Hidden ones leave no gap.
            top -= node->boundingBox().height + *m_stackSpacing;
        }
}

void Layout::onEnter() {
    Widget::onEnter();
    stackChildren();
}

void Layout::draw(DrawList& list, const Paint& paint) {
    list.fill({paint.transform, paint.color * m_backgroundColor, false, paint.grey}, {{}, size()});
}

Node* Layout::copyLayoutTo(Layout* other) const {
    other->m_backgroundColor = m_backgroundColor;
    if (m_background)
        other->setBackground(m_background->pictureName(), m_background->insets());
    if (m_stackSpacing)
        other->setStacked(*m_stackSpacing);
    return copyWidgetTo(other);
}

} // namespace engine
