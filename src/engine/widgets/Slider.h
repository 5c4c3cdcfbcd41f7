#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A knob dragged along a track, with the part behind it filled.
class Slider : public Widget {
public:
    /// Takes the track's size; the track and the fill stretch when that changes.
    bool init(const std::string& track = {}, const std::string& fill = {}, const std::string& knob = {});

    /// 0 to 100.
    void setPercent(float percent);
    Sprite* knob() const { return m_knob; }

    bool isHitAt(Vec2 world) const override { return Widget::isHitAt(world) || m_knob->containsWorld(world); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    void onResize() override { setPercent(m_percent); }
    Node* cloneAlone() const override;

private:
    void dragTo(Vec2 world);

    NineSlice* m_track = nullptr;
    NineSlice* m_fill = nullptr;
    Sprite* m_knob = nullptr;
    float m_percent = 0;
};

} // namespace engine
