/*
 * Carries the player through a doorway and round to the other side of the room, and counts each
 * pass. Touching a doorway starts a cutscene in which collide moves him and wraps his position;
 * once he is clear of all doorways, step ends it through count_pass. The count decides whether he
 * may walk on and what the flower says.
 */
#include "area/rooms/looping_corridor.h"

#include "area/figures/sprigg.h"
#include "overworld/player.h"

namespace vexmoor {

namespace {

double wrapped(double position, int room_side) {
    constexpr double margin = 15;
    // In a room 480 wide, -16 becomes 494 and 496 becomes -14. Both lie within the margin of 15,
    // so the next call does not send him back.
    if (position < -margin) return position + room_side + 2 * margin;
    return position > room_side + margin ? position - room_side - 2 * margin : position;
}

}  // namespace

void CollisionDoorwayIllusion::collide() {
    auto* player = touching<IvrelMain>();
    if (player == nullptr) return;
    const Size room = world().room_size();
    if (!game().overworld.cutscene) {
        // Always outward: with no speed of his own he would hang in the doorway for ever.
        const double outward =
            std::copysign(IvrelMain::walking_speed, player->x - room.width / 2.0);
        // Every doorway gets the same speed, so the one he comes out of carries him on in the
        // direction he entered.
        for (auto* doorway : world().all<CollisionDoorwayIllusion>()) doorway->h_speed_ = outward;
    } else {
        player->x += h_speed_ / 1.5;
    }
    player->move = false;
    player->image_speed = 0.1;
    player->dir = h_speed_ < 0 ? Facing::left : Facing::right;
    player->move_to({wrapped(player->x, room.width), wrapped(player->y, room.height)});
    game().overworld.cutscene = true;
    game().camera.cameratype = CameraType::chase;
    sink_flowers(game());
}

void CollisionDoorwayIllusion::step() {
    auto* player = find_player(game());
    // The first doorway to count a pass clears the cutscene, which stops the others from counting
    // it again.
    if (player == nullptr || player->move || !game().overworld.cutscene) return;
    if (player->touching<CollisionDoorwayIllusion>() == nullptr) count_pass(*player);
}

void CollisionDoorwayIllusion::count_pass(IvrelMain& player) const {
    const double passes = ++flag(flag_doorway_passes);
    game().overworld.cutscene = false;
    game().camera.cameratype = CameraType::follow;
    player.stand_still();
    // On exactly these two counts he stays held after the pass.
    player.move = passes != passes_to_doubt && passes != passes_to_ghost;
    if (!flower_lives(game())) return;

    SpriggOverworld& flower = raise_flower(game(), {player.x < 240 ? 90.0 : 390.0, 110});
    // Pointer 37 is used below passes_to_doubt and 38 from there up to passes_to_ghost; from then
    // on the flower is raised with its pointer untouched.
    if (passes < passes_to_ghost) flower.pointer = passes < passes_to_doubt ? 37 : 38;
}

void Ruins09Handler::step() {
    const auto* player = find_player(game());
    const bool on_seam = player != nullptr && (player->x == 0 || player->x == 480);
    if (on_seam && !game().overworld.cutscene) ++flag(flag_doorway_passes);
    // Ten passes give 0.65 + 0.2 = 0.85.
    game().temple.roomlightingfx = 0.65 + std::abs(flag(flag_doorway_passes) / 50);
}

}  // namespace vexmoor
