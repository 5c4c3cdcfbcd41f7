#include "ui/widgets/ScrollviewSliders.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMinThumbLength = 30;
constexpr float kTopGap = 2.5f;

} // namespace

bool ScrollviewSliders::init(const std::string& trackImage, const std::string& thumbImage, float trackLength,
                             bool build) {
    if (!build)
        return true;
    m_trackLength = trackLength;
    m_thumbLength = trackLength / 3;
    setSize(addBar(trackImage, trackLength, {.anchor = anchor::bottom})->size());
    m_thumb = addBar(thumbImage, m_thumbLength, {.at = {0, trackLength - m_thumbLength / 2}, .name = "thumb"});
    return true;
}

NineSlice* ScrollviewSliders::addBar(const std::string& image, float length, const Placement& placement) {
    const Size natural = picture(image).size();
    const Rect middleBand(0, natural.height / 2 - 2, natural.width, 4);
    return add(create<NineSlice>(image, Size(natural.width, length), middleBand), placement);
}

void ScrollviewSliders::updateSliders(float offset, float contentLength, float viewLength) {
    if (!m_thumb || viewLength <= 0)
        return;
    const float range = std::max(contentLength - viewLength, 0.f);
    const float pulled = std::abs(offset - std::clamp(offset, 0.f, range));
    if (pulled == 0) {
        const float share = range > 0 ? offset / range : 0;
        placeThumb(m_thumbLength, m_thumbLength / 2 + share * (m_trackLength - m_thumbLength - kTopGap));
    } else if (const float length = (1 - pulled / viewLength) * m_thumbLength; length > kMinThumbLength) {
        placeThumb(length, offset < 0 ? length / 2 : m_trackLength - length / 2 - kTopGap);
    }
}

void ScrollviewSliders::showFor(const ScrollView& view) {
    const float range = view.maxOffset();
    setVisible(range > 0);
    if (range > 0)
        updateSliders(range - view.offset(), view.content()->height(), view.height());
}

void ScrollviewSliders::placeThumb(float length, float center) {
    m_thumb->setSize({m_thumb->width(), length});
    m_thumb->setY(center);
}
