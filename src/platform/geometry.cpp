#include "platform/geometry.h"

#include <numbers>

namespace platform {

namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

double direction_of(Point vector) {
    if (vector.y == 0) return vector.x < 0 ? 180 : 0;
    if (vector.x == 0) return vector.y < 0 ? 90 : 270;
    const double degrees = std::atan2(-vector.y, vector.x) / radians_per_degree;
    return degrees < 0 ? degrees + 360 : degrees;
}

Point unit_vector(double degrees) {
    const double turn = degrees - 360 * std::floor(degrees / 360);
    if (turn == 0) return {1, 0};
    if (turn == 90) return {0, -1};
    if (turn == 180) return {-1, 0};
    if (turn == 270) return {0, 1};
    return {std::cos(turn * radians_per_degree), -std::sin(turn * radians_per_degree)};
}

Point rotated(Point vector, double degrees) {
    if (degrees == 0) return vector;
    const Point axis = unit_vector(degrees);
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

double distance(const Box& box, Point point) {
    const Point nearest{std::clamp(point.x, box.left, box.right),
                        std::clamp(point.y, box.top, box.bottom)};
    return distance(nearest, point);
}

}  // namespace platform
