/*
 * Takes the player from room to room behind a black cover: start_room_swap stores the target and
 * spawns the handler, which darkens, changes the room once and lightens again.
 */
#include "overworld/room_swap.h"

#include "core/roles.h"

namespace vexmoor {

void start_room_swap(Game& game, Room to, RoomChange change) {
    freeze_player(game);
    game.overworld.nextroom = to;
    game.overworld.roomchangetype = change;
    game.world.spawn<RoomSwapHandler>();
}

RoomSwapHandler::RoomSwapHandler() {
    persistent = true;
    depth = -1e13;
}

void RoomSwapHandler::step() {
    freeze_player(game());
    // Ten steps lead up to 110, where the room changes, and ten back to 0. The player is freed at
    // 33, on the seventh step back, and this must come after the freeze above.
    dark_ += arrived_ ? -11 : 11;
    if (arrived_ && dark_ <= 33) free_player(game());
    if (arrived_ && dark_ <= 0) {
        game().overworld.roomswitch = false;
        destroy();
    }
    if (!arrived_ && dark_ >= 100) {
        arrived_ = true;
        game().overworld.roomswitch = true;
        game().go_to(game().overworld.nextroom);
        world().frame_rate = World::normal_frame_rate;
    }
}

// The factor takes the cover past 1 at 77, so the screen is black before the room changes.
void RoomSwapHandler::draw_gui(Canvas& canvas) { canvas.cover(colors::black, dark_ * 1.4 / 100); }

void CutsceneMovementBlocker::collide() {
    if (room_is_swapping(game()) && touching<Avatar>() != nullptr) freeze_player(game());
}

}  // namespace vexmoor
