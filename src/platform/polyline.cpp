#include "platform/polyline.h"

#include "platform/error.h"

namespace platform {

Polyline::Polyline(std::vector<Point> points) : points_(std::move(points)) {
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
    if (points_.size() < 2) throw FatalError("a path needs two different points");
    for (std::size_t i = 1; i < points_.size(); ++i) {
        length_ += distance(points_[i - 1], points_[i]);
    }
}

Polyline::Place Polyline::at(double travelled) const {
    double direction = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const double leg = distance(points_[i - 1], points_[i]);
        direction = direction_of(points_[i] - points_[i - 1]);
        if (about(travelled, leg)) return {points_[i], direction};
        if (travelled < leg) {
            return {points_[i - 1] + unit_vector(direction) * travelled, direction};
        }
        travelled -= leg;
    }
    return {points_.back(), direction};
}

}  // namespace platform
