#pragma once

#include "core/object.h"

namespace vexmoor {

// Stands in the infirmary with its back to the room, and takes its time turning round.
class FlitternMainOverworld : public Object {
public:
    FlitternMainOverworld();
    void step() override;

private:
    bool is_spoken_to() const;
    void turn_and_talk();

    bool action_ = false;
    int timer_ = 0;
};

}  // namespace vexmoor
