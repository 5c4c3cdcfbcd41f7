#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

/// What the horizontal and the vertical slider share: a thumb dragged along a track, and a picture uncovered behind it.
class SliderControl : public engine::Widget {
public:
    using Callback = std::function<void(float value)>;

    float value() const { return m_value; }
    /// Calls back, as a drag does.
    void setValue(float value);
    /// For a point in the slider's own space.
    float valueForLocation(engine::Vec2 location) const;
    /// The touch in the slider's own space, kept between the ends of the track.
    engine::Vec2 locationFromTouch(const engine::Touch& touch) const;
    bool isTouchInside(const engine::Touch& touch) const { return isHitAt(touch.location); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

protected:
    /// `axis` is the coordinate that the thumb moves in.
    explicit SliderControl(float engine::Vec2::*axis) : m_axis(axis) {}

    /// Makes the sprites, and gives the slider room for the background and the thumb.
    void build(const std::string& background, const std::string& progress, const std::string& thumb,
               const std::string& selectedThumb, Callback callback);
    /// Where the thumb's centre is at 0 and at 1.
    void setTrack(float start, float end);
    float trackEnd() const { return m_trackEnd; }
    engine::Sprite* background() const { return m_background; }
    engine::Sprite* progress() const { return m_progress; }
    engine::Sprite* thumb() const { return m_thumb; }
    /// The part of the progress picture to show, from its top left. `share` is the value, within 0 to 1.
    virtual engine::Rect uncovered(engine::Size whole, float share) const = 0;
    void updateLook() override;

private:
    void needsLayout();

    float engine::Vec2::*m_axis;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_progress = nullptr;
    engine::Sprite* m_thumb = nullptr;
    engine::Sprite* m_selectedThumb = nullptr;
    engine::Frame m_wholeProgress;
    Callback m_callback;
    float m_trackStart = 0;
    float m_trackEnd = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
};

class HorizontalSlider : public SliderControl {
public:
    HorizontalSlider() : SliderControl(&engine::Vec2::x) {}

    bool init(const std::string& backgroundImage, const std::string& progressImage, const std::string& thumbImage,
              const std::string& selectedThumbImage, Callback callback = {});

    /// For a thumb whose picture has clear margins: lets its visible part reach the ends of the background.
    void setThumbVisibleSize(engine::Size size);

protected:
    engine::Rect uncovered(engine::Size whole, float share) const override;
};

/// Made for a background 320 wide with a groove of 34 x 427 in it.
class VerticalSlider : public SliderControl {
public:
    VerticalSlider() : SliderControl(&engine::Vec2::y) {}

    bool init(const std::string& backgroundImage, const std::string& progressImage, const std::string& thumbImage,
              const std::string& selectedThumbImage, Callback callback = {});

    bool isHitAt(engine::Vec2 world) const override;

protected:
    engine::Rect uncovered(engine::Size whole, float share) const override;
};
