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
    float percent() const { return m_percent; }
    /// Does not call the handler.
    void setPercent(float percent);
    void setOnChange(std::function<void(float percent)> handler) { m_onChange = std::move(handler); }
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
    std::function<void(float)> m_onChange;
};

} // namespace engine
