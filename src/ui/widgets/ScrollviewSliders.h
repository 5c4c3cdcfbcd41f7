#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

/// An upright bar that shows how far a view has scrolled. Its thumb shrinks when the content is pulled past an end.
class ScrollviewSliders : public engine::Widget {
public:
    /// Without `build` the bar stays empty.
    bool init(const std::string& trackImage, const std::string& thumbImage, float trackLength, bool build = true);

    /// An offset of 0 puts the thumb at the bottom.
    void updateSliders(float offset, float contentLength, float viewLength);
    /// Beside an upright view: shown only while the view holds more than it shows, with the thumb at the top while
    /// the view shows its top.
    void showFor(const engine::ScrollView& view);

private:
    engine::NineSlice* addBar(const std::string& image, float length, const engine::Placement& placement);
    void placeThumb(float length, float center);

    engine::NineSlice* m_thumb = nullptr;
    float m_trackLength = 0;
    float m_thumbLength = 0;
};
