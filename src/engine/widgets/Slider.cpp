/*
 * Keeps a percentage and derives the fill's width and the knob's place from it and the widget's
 * size. Touches become a percentage in dragTo(), and a resize applies the present one again, so
 * setPercent() is the single place that lays the parts out.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {

bool Slider::init(const std::string& track, const std::string& fill, const std::string& knob) {
    m_track = addPart(create<NineSlice>(track), {.anchor = anchor::bottomLeft});
    m_fill = addPart(create<NineSlice>(fill), {.anchor = anchor::left});
    m_knob = addPart(create<Sprite>(knob));
    // Comes after the parts are made, because a resize leads to setPercent(), which uses all
    // three.
    setSize(m_track->size());
    setTouchEnabled(true);
    return true;
}

void Slider::setPercent(float percent) {
    // Written so that a value that is not a number fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
    const Vec2 knob = size().at({m_percent / 100, 0.5});
    m_track->setSize(size());
    m_fill->setSize({knob.x, m_fill->height()});
    m_fill->setY(knob.y);
    m_knob->setPosition(knob);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch))
        return false;
    dragTo(touch.location);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    input().takeOverTouch(this);
    dragTo(touch.location);
    Widget::onTouchMoved(touch);
}

void Slider::dragTo(Vec2 world) {
    // A touch beyond either end is limited by setPercent(); a slider without width gives 0 instead
    // of dividing by zero.
    setPercent(width() > 0 ? 100 * toLocal(world).x / width() : 0);
}

Node* Slider::cloneAlone() const {
    auto* copy = create<Slider>(m_track->pictureName(), m_fill->pictureName(), m_knob->pictureName());
    copy->setPercent(m_percent);
    return copyWidgetTo(copy);
}

} // namespace engine
