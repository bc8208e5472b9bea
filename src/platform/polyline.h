#pragma once

#include <vector>

#include "platform/geometry.h"

namespace platform {

// The shape of a path: straight legs from point to point.
class Polyline {
public:
    struct Place {
        Point point;
        double direction = 0;
    };

    explicit Polyline(std::vector<Point> points);

    Point start() const { return points_.front(); }
    double length() const { return length_; }
    Place at(double travelled) const;

private:
    std::vector<Point> points_;
    double length_ = 0;
};

}  // namespace platform
