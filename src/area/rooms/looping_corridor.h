#pragma once

#include "core/object.h"

namespace vexmoor {

class IvrelMain;

// After these passes the player stays held, for a scene.
inline constexpr double passes_to_doubt = 3;
inline constexpr double passes_to_ghost = 6;

// One end of the corridor. It carries the player off the room's edge and in at the other end.
class CollisionDoorwayIllusion : public Object {
public:
    void step() override;
    void collide() override;

private:
    void count_pass(IvrelMain& player) const;

    double h_speed_ = 0;  // with which he walked in, at either end
};

// Darkens the corridor as the passes add up.
class Ruins09Handler : public Object {
public:
    void step() override;
};

}  // namespace vexmoor
