/*
 * Shows a background with a knob at a quarter or three quarters of its width. Setting the pictures
 * resizes the switch and places the knob again without animation, because its place depends on
 * that size.
 */
#include "ui/widgets/Switch.h"

#include "engine/actions/Actions.h"

using namespace engine;

bool Switch::init(const std::string& backgroundImage, const std::string& knobImage) {
    setTouchEnabled(true);
    m_background = addPart(create<Sprite>());
    m_knob = addPart(create<Sprite>(), {.name = "knob"});
    loadTexture(backgroundImage, knobImage);
    return true;
}

void Switch::loadTexture(const std::string& backgroundImage, const std::string& knobImage) {
    if (backgroundImage.empty() || knobImage.empty())
        return;
    m_background->setPicture(backgroundImage);
    m_knob->setPicture(knobImage);
    needsLayout();
}

void Switch::needsLayout() {
    setSize(m_background->size());
    m_background->setPosition(size().center());
    setOn(m_isOn, false);
}

void Switch::setOn(bool on, bool animated) {
    m_isOn = on;
    const Vec2 place = size().at({on ? 0.75 : 0.25, 0.5});
    // A slide still running would otherwise carry the knob on to its old target.
    m_knob->stopAllActions();
    if (animated)
        m_knob->run(act::moveTo(0.2f, place));
    else
        m_knob->setPosition(place);
}
