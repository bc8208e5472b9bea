#pragma once

#include <array>
#include <optional>

#include "area/puzzles/battle_rider.h"
#include "overworld/walls.h"

namespace vexmoor {

// Marks a cell that rocks may be pushed onto.
class RockPathCollision : public Object {};

// Slides one cell when the player walks against it, and holds him meanwhile.
class PushableRock : public BattleRider<Obstacle> {
public:
    PushableRock();

    void configure(const Properties& settings) override;
    void step() override;

private:
    struct Push {
        Point way;
        Point goal;
    };

    bool has_room(Facing way) const;
    void look_for_push();
    void slide();

    bool moveable_ = true;
    std::array<bool, 4> blocked_{};  // by Facing
    std::optional<Push> push_;
};

// A fallen boulder. The map has a wall under it.
class TempleRockPuzzle01 : public Object {
public:
    void create() override;
};

// Rubble. A player who finds himself on it can step off, but not back on.
class TempleRockPuzzle02 : public Obstacle {
public:
    void create() override;
};

}  // namespace vexmoor
