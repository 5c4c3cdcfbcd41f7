#pragma once

#include "engine/widgets/ScrollView.h"

/// A vertical scroll view that keeps a scroll indicator up to date. Subclasses give the indicator its form.
class SliderBarScrollView : public engine::ScrollView {
public:
    bool init(engine::Size size = {});

    void setContentSize(engine::Size size) override;

protected:
    virtual void createSliderBar() {}
    /// Called on every frame.
    virtual void sliderBarScrolling() {}
    /// Called when the view, and when the content, has got a new size.
    virtual void resizeSliderBarBg() {}
    virtual void resizeSliderBarShuttle() {}

    void update(float seconds) override;
    void onResize() override;
};

/// With a thin track at the right edge, whose thumb shows which share of the content is in view.
class ActSliderBarScrollView : public SliderBarScrollView {
public:
    /// As a share of the room in the track.
    void setSliderBarShuttleSize(float ratio);

protected:
    void createSliderBar() override;
    void sliderBarScrolling() override;
    void resizeSliderBarBg() override;
    void resizeSliderBarShuttle() override;

private:
    /// Between the thumb and the track's edges.
    float margin() const { return (m_track->width() - m_thumb->width()) / 2; }
    float room() const { return m_track->height() - 2 * margin(); }

    engine::NineSlice* m_track = nullptr;
    engine::NineSlice* m_thumb = nullptr;
};
