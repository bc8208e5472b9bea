#pragma once

#include "core/object.h"
#include "overworld/jolt.h"

namespace vexmoor {

// The middle of the overworld's view. In manual mode scenes move it by its x and y.
class Camera : public Object {
public:
    Camera() { persistent = true; }

    void create() override;
    void step() override { jolt_.step(game()); }
    void end_step() override;

private:
    Jolt jolt_{1};
};

}  // namespace vexmoor
