#include "overworld/room_swap.h"

#include "assets/sprites/interface.h"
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

void RoomSwapHandler::draw_gui(Canvas& canvas) { canvas.cover(colors::black, dark_ * 1.4 / 100); }

void CutsceneMovementBlocker::collide() {
    if (room_is_swapping(game()) && touching<Avatar>() != nullptr) freeze_player(game());
}

GameContinueFadeOut::GameContinueFadeOut() {
    persistent = true;
    depth = -9999;
}

void GameContinueFadeOut::create() { freeze_player(game()); }

void GameContinueFadeOut::step() {
    fade_amount_ -= 0.15;
    if (at_most(fade_amount_, 0)) destroy();
}

void GameContinueFadeOut::draw_gui(Canvas& canvas) {
    canvas.set_gui_size(overworld_view);
    canvas.cover(colors::black, fade_amount_);
    canvas.sprite(spr_SmallHeart, 0, {flag(flag_save_heart_x) - 5, flag(flag_save_heart_y) - 9},
                  {.alpha = fade_amount_});
}

void GameContinueFadeOut::destroyed() { free_player(game()); }

}  // namespace vexmoor
