#pragma once

#include <string>

#include "core/game.h"

namespace vexmoor {

// The chosen name, which swells, overshoots a little and comes to rest.
class GrowingName {
public:
    struct Growth {
        double brakes_at;
        double limit;
        double acceleration;
        double braking;
    };

    GrowingName() = default;
    GrowingName(std::u32string letters, double top) : letters_(std::move(letters)), top_(top) {}

    void draw(Game& game) const;
    void grow(const Growth& growth);
    void release_brake() { slowstop_ = false; }
    double txtscale() const { return txtscale_; }

private:
    std::u32string letters_;
    double top_ = 0;
    double txtscale_ = 1;
    double inc_spd_ = 0.01;
    bool slowstop_ = false;
};

}  // namespace vexmoor
