/*
 * Turns a touch on an exit into a room swap, and sets the arriving player on the spot that expects
 * him.
 */
#include "overworld/exits.h"

#include "overworld/player.h"
#include "overworld/room_swap.h"

namespace vexmoor {

void Exit::collide() {
    const auto* player = touching<IvrelMain>();
    if (player == nullptr || player->battleshock != BattleShock::none) return;
    if (room_is_swapping(game())) return;
    // A spot that waits for a particular room is thus not matched by ordinary exits.
    game().overworld.previousroom = is_numbered() ? game().room() : rm_Intro;
    start_room_swap(game(), destination(), change());
    destroy();
}

void ArrivalSpot::step() {
    auto* player = find_player(game());
    if (player == nullptr || !game().overworld.roomswitch || !expects(game().overworld)) return;
    player->move_to(position());
    destroy();
}

}  // namespace vexmoor
