/*
 * Plain value types for points, sizes, rectangles, affine maps and colors, largely usable in
 * constant expressions. Rectangles are built from a point and a size and take their center through
 * the anchor fractions, and maps act on points and rectangles. Lengths are floats, color channels
 * bytes from 0 to 255.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

// Lets integers and floats mix in one call, each argument with its own type, as in Vec2(3, 0.5).
template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset, in points; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // In `x(static_cast<float>(x))` the inner name is the parameter and the outer the member.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::hypot(x, y); }

    // Exact, without tolerance: values that differ by a rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

namespace anchor {
// Fractions of a size, for `Size::at`; with y upwards the top is 1.
inline constexpr Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    /// The point at the given fractions of width and height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 center() const { return at(anchor::center); }
    // One side of zero or less is enough.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
};

// x and y are the lower left corner. The tests and joins below take the sides as not negative.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Vec2(x, y), Size(width, height)) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    // All four edges belong to it, so a point on the border of two adjoining rectangles is in
    // both.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    // Touching counts: 0 to 10 and 10 to 20 intersect, though `intersection` then has no width.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    /// Empty when they do not overlap.
    Rect intersection(const Rect& other) const;
    /// The smallest that holds both.
    Rect united(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults map each point to itself.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset is mapped like a point. With scale 2 and tx 10 outside and tx 3 inside,
        // the offset is 2 * 3 + 10 = 16, and 1 goes to 18 either way.
        const Vec2 origin = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    /// A map that flattens the plane has no inverse; every point then goes far outside any node.
    Transform inverse() const;
};

// Opaque white by default, which leaves any color unchanged when multiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    // Keeps the low eight bits, without clamping: 256 becomes 0.
    constexpr Color(int r, int g, int b, int a = 255)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)),
          a(static_cast<std::uint8_t>(a)) {}
    /// From 0xRRGGBB.
    static constexpr Color hex(int rgb, int alpha = 255) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255, alpha}; }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        // Takes 255 as one and cuts off the fraction: 128 * 128 / 255 gives 64. The products are
        // ints, so they do not overflow a byte.
        return {r * other.r / 255, g * other.g / 255, b * other.b / 255, a * other.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255}, black{0, 0, 0}, clear{0, 0, 0, 0};
inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, yellow{255, 255, 0};
} // namespace colors

float radians(float degrees);

} // namespace engine
