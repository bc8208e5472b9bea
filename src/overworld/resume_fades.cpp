/*
 * Lifts the black from the map while the player is frozen, and frees him when the fade destroys
 * itself. FadeOut counts down as it draws, GameContinueFadeOut in its step.
 */
#include "overworld/resume_fades.h"

#include "assets/sprites/interface.h"
#include "core/roles.h"
#include "overworld/game_start.h"

namespace vexmoor {

FadeOut::FadeOut() {
    persistent = true;
    depth = -9999;
}

void FadeOut::draw_gui_end(Canvas& canvas) {
    // Repeated in each frame, so that a player who appears or is freed during the fade is held
    // again.
    freeze_player(game());
    canvas.cover(colors::black, alpha_);
    alpha_ = approach(alpha_, 0, 0.05);
    if (alpha_ == 0) destroy();
}

// In a new game he is still unseen, and is freed when he has got up.
void FadeOut::destroyed() {
    if (!world().any<IvrelMainFall>()) free_player(game());
}

GameContinueFadeOut::GameContinueFadeOut() {
    persistent = true;
    depth = -9999;
}

void GameContinueFadeOut::create() { freeze_player(game()); }

void GameContinueFadeOut::step() {
    fade_amount_ -= 0.15;
    // At 0.15 a step the cover is down to 0.1 after six steps and gone on the seventh.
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
