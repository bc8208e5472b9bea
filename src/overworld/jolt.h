#pragma once

#include "core/game.h"

namespace vexmoor {

// A camera's answer to room_shake: off to one side, back, and off again, over five frames.
class Jolt {
public:
    explicit Jolt(double reach) : reach_(reach) {}

    void step(Game& game);

private:
    double reach_;
    Point push_;
    int shake_timer_ = 0;
};

// Brings each camera offset one pixel nearer to nothing.
void decay_offset(CameraState& camera);

}  // namespace vexmoor
