#pragma once

#include "bot/errands.h"
#include "bot/pad.h"

namespace vexmoor {

// Runs errands on the map, round the holes, the wrong plates and the wrong doors.
class Walker {
public:
    void step(const IvrelMain& player, const Plan& plan, Pad& pad);
    void interrupt() { errand_.reset(); }

private:
    void set_out(const IvrelMain& player, const Plan& plan);

    std::optional<Errand> errand_;
    std::vector<Point> steps_;  // the last is the next
    Point expected_;
};

}  // namespace vexmoor
