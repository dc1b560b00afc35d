#pragma once

#include <cmath>
#include <cstdint>

namespace platform {

/// A position or a displacement, in points; y points up.
struct Point {
    float x = 0, y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    /// The direction, in radians counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// This vector turned counter-clockwise.
    Point turned(float radians) const {
        const float cos = std::cos(radians), sin = std::sin(radians);
        return {x * cos - y * sin, y * cos + x * sin};
    }

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

constexpr Point midpoint(Point a, Point b) {
    return (a + b) / 2;
}

struct Size {
    float width = 0, height = 0;

    /// The middle of something this large, seen from its lower-left corner.
    constexpr Point centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    /// The edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = (*this)({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255}, BLACK{0, 0, 0};

/// A colour with alpha, each part from 0 to 1.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

} // namespace platform
