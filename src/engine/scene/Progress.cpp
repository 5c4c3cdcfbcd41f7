/*
 * Draws the part of a sprite's picture that a percentage uncovers, as a fan whose corners are
 * fractions of the picture. draw picks the outline, turns it around if reversed, and adds the
 * sprite's own mirroring through the paint.
 */
#include "engine/scene/Progress.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

/// Where a ray from the centre, clockwise from twelve o'clock, meets the edge of the unit square.
Vec2 edgeAt(float degrees) {
    const Vec2 ray(std::sin(radians(degrees)), std::cos(radians(degrees)));
    return anchor::center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

std::vector<Vec2> sector(float share) {
    // The square's corners lie at 45, 135, 225 and 315 degrees; without those already passed, the
    // outline would cut across the picture. A share of 0.5 gives the centre, the top, 45, 135 and
    // then 180.
    std::vector<Vec2> corners{anchor::center, anchor::top};
    for (float corner = 45; corner < 360 * share; corner += 90)
        corners.push_back(edgeAt(corner));
    corners.push_back(edgeAt(360 * share));
    return corners;
}

} // namespace

void Progress::setPercent(float percent) {
    // NaN fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void Progress::draw(DrawList& list, const Paint& paint) {
    const float share = m_percent / 100;
    auto corners = m_shape == Shape::Radial ? sector(share) : std::vector<Vec2>{{0, 0}, {share, 0}, {share, 1}, {0, 1}};
    if (m_reversed)
        for (Vec2& corner : corners)
            corner.x = 1 - corner.x;
    if (share > 0)
        list.fan(mirrored(paint), frame(), {{}, size()}, corners);
}

Node* Progress::cloneAlone() const {
    auto* copy = create<Progress>();
    copy->m_percent = m_percent;
    copy->m_shape = m_shape;
    copy->m_reversed = m_reversed;
    return copyPictureTo(copy);
}

} // namespace engine
