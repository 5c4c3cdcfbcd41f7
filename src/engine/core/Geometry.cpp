/*
 * Works out the longer operations on rectangles and affine maps.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // A gap gives a negative side, which is cut to 0: 0 to 10 and 20 to 30 would leave 10 - 20.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across(a * rect.width, b * rect.width);
    const Vec2 up(c * rect.height, d * rect.height);
    // A mapped side that points left or down moves the low corner by its negative part. A quarter
    // turn of 4 by 2 gives sides (0, 4) and (-2, 0), so x drops by 2 and the size is 2 by 4.
    return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5, so 14 goes back to 2.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace engine
