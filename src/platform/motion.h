#pragma once

#include "platform/geometry.h"

namespace platform {

// One motion, seen either as speed and direction or as the two axis speeds. A motion that stops
// keeps its direction.
class Motion {
public:
    double hspeed() const { return velocity_.x; }
    double vspeed() const { return velocity_.y; }
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    bool moving() const { return speed_ != 0; }

    void set_hspeed(double value) { set_velocity({value, velocity_.y}); }
    void set_vspeed(double value) { set_velocity({velocity_.x, value}); }
    void set_speed(double value) { set(value, direction_); }
    void stop() { set_velocity({}); }

    void set_velocity(Point velocity) {
        velocity_ = velocity;
        speed_ = velocity == Point{} ? 0 : std::hypot(velocity.x, velocity.y);
        if (speed_ != 0) direction_ = direction_of(velocity);
    }
    void set(double speed, double degrees) {
        speed_ = speed;
        direction_ = degrees - 360 * std::floor(degrees / 360);
        velocity_ = unit_vector(direction_) * speed;
    }

private:
    Point velocity_;
    double speed_ = 0;
    double direction_ = 0;
};

}  // namespace platform
