#pragma once

#include "core/object.h"

namespace vexmoor {

// Forgets what an earlier run or game left behind.
void clear_run_state(Game& game);

void set_up_start_room(Game& game);

// The notice that the program opens with.
class DisclaimerHandler : public Object {
public:
    DisclaimerHandler() { depth = -9999; }

    void step() override;
    void draw(Canvas& canvas) override;

private:
    int timer_ = 0;
    double disclaimer_alpha_ = 0;
};

}  // namespace vexmoor
