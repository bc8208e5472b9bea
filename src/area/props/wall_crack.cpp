/*
 * Each step has a 1 in 2501 chance of showing frame 1 for 30 to 60 frames; no draw is made while
 * the alarm runs.
 */
#include "area/props/wall_crack.h"

#include "assets/sprites/props.h"

namespace vexmoor {

OverworldTempleWallCrack01::OverworldTempleWallCrack01() {
    sprite = spr_OverworldTempleWallCrack01;
}

void OverworldTempleWallCrack01::step() {
    if (hide_.is_set() || !random().one_in(2501)) return;
    image_index = 1;
    hide_.set(random().choose({30, 40, 50, 60}));
}

}  // namespace vexmoor
