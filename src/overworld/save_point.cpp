/*
 * Puts the player and the handler on the map when a room starts with neither of them, and tells
 * whether a player stands close enough to use the save point.
 */
#include "overworld/save_point.h"

#include "assets/sprites/props.h"
#include "overworld/overworld_handler.h"
#include "overworld/player.h"

namespace vexmoor {

void SavePoint::create() {
    sprite = spr_SavePoint;
    image_speed = 0.15;
    overworld_depth();
}

void SavePoint::room_start() {
    // After a battle the handler may be here without the player, and then it is the one to spawn
    // him.
    if (world().any<IvrelMain>() || world().any<OverworldHandler>()) return;
    world().spawn<OverworldHandler>();
    world().spawn<IvrelMain>({flag(flag_save_x), flag(flag_save_y)}).remember_place();
    game().overworld.location = name_of(game().room());
}

bool SavePoint::is_in_reach_of(const Avatar& player) const {
    constexpr std::array<Point, 4> shifts{{{0, 6}, {0, -2}, {-6, 0}, {6, 0}}};
    return std::ranges::any_of(shifts, [&](Point shift) { return overlaps(player, shift); });
}

}  // namespace vexmoor
