#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside the box, so boxes side by side do not overlap.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box of(Size size, Point at = {}) {
        return {at.x, at.y, at.x + size.width, at.y + size.height};
    }
    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Box moved(Point by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Box&) const = default;
};

// Directions are degrees, counter-clockwise from the right, on a screen whose y grows downward.
// The four cardinal directions are exact both ways.
double direction_of(Point vector);
Point unit_vector(double degrees);
Point rotated(Point vector, double degrees);

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
double distance(const Box& box, Point point);  // 0 inside the box

// For values stepped by a fraction each frame: ten steps of 0.1 from 1 do reach 0.
inline constexpr double ramp_tolerance = 0.00001;
constexpr bool at_least(double value, double target) { return value >= target - ramp_tolerance; }
constexpr bool at_most(double value, double target) { return value <= target + ramp_tolerance; }
constexpr bool about(double value, double target) {
    return at_least(value, target) && at_most(value, target);
}

// One step of a ramp, stopping exactly on its target.
constexpr double approach(double value, double target, double step) {
    if (value < target) return at_least(value + step, target) ? target : value + step;
    return at_most(value - step, target) ? target : value - step;
}

}  // namespace platform
