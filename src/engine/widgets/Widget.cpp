/*
 * Turns touch events into press state, look updates and handler calls. A touch is claimed only if
 * it hits the widget and no widget from it up to the root is disabled. The phases then go through
 * one reporting step that stores the touch before the handler runs, so handlers can read it.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Input.h"

namespace engine {

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        input().cancelTouch(this);
    updateLook();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updateLook();
}

void Widget::setOnTouch(std::function<void(TouchPhase)> handler) {
    m_onTouch = std::move(handler);
    setTouchEnabled(true);
}

void Widget::setOnClick(std::function<void()> handler) {
    m_onClick = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::isHitAt(Vec2 world) const {
    const Vec2 fromCenter = toLocal(world) - size().center();
    // Half the size times the scale: a 100 by 40 widget with scale {2, 1} is hit up to 100 to
    // either side of its centre and 20 above or below.
    const Vec2 reach = size().at(m_touchAreaScale / 2);
    return std::abs(fromCenter.x) <= reach.x && std::abs(fromCenter.y) <= reach.y;
}

bool Widget::isEnabledWithParents() const {
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->m_enabled)
            return false;
    return true;
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isHitAt(touch.location) || !isEnabledWithParents())
        return false;
    report(TouchPhase::Began, touch, true);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    report(TouchPhase::Moved, touch, isHitAt(touch.location));
}

void Widget::onTouchEnded(const Touch& touch) {
    if (!isHitAt(touch.location) || !isEnabledWithParents())
        return report(TouchPhase::Cancelled, touch, false);
    // Released before the click hook and both handlers run, so they see the widget as not pressed;
    // the report below then finds no change and leaves the look alone.
    m_pressed = false;
    updateLook();
    onClick();
    report(TouchPhase::Ended, touch, false);
    notify(m_onClick);
}

void Widget::onTouchCancelled(const Touch& touch) {
    report(TouchPhase::Cancelled, touch, false);
}

void Widget::report(TouchPhase phase, const Touch& touch, bool pressed) {
    m_touch = touch;
    if (std::exchange(m_pressed, pressed) != pressed)
        updateLook();
    notify(m_onTouch, phase);
}

Node* Widget::copyWidgetTo(Widget* other) const {
    other->m_enabled = m_enabled;
    other->m_touchAreaScale = m_touchAreaScale;
    other->setBright(m_bright);
    return other;
}

} // namespace engine
