#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

/// An on/off switch, on at first. A tap slides its knob over before the click handler runs.
class Switch : public engine::Widget {
public:
    bool init(const std::string& backgroundImage = {}, const std::string& knobImage = {});

    /// Does nothing unless both are named.
    void loadTexture(const std::string& backgroundImage, const std::string& knobImage);
    bool isOn() const { return m_isOn; }
    void setOn(bool on, bool animated);

protected:
    void onClick() override { setOn(!m_isOn, true); }

private:
    void needsLayout();

    bool m_isOn = true;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_knob = nullptr;
};
