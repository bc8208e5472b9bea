/*
 * Resets what a run leaves in the game state and shows the opening notice. The notice is driven by
 * one step counter: it fades in after step 15, fades out after step 180 and goes to the menu at
 * step 220.
 */
#include "frontend/notice.h"

#include "assets/fonts.h"
#include "core/keys.h"
#include "core/music.h"

namespace vexmoor {

namespace {
constexpr int fade_out_after = 180;
}

void clear_run_state(Game& game) {
    forget_music(game);
    game.dialogue = {};
    game.camera.cameraoffset = {};
}

void set_up_start_room(Game& game) {
    game.random.reseed();
    clear_run_state(game);
}

void DisclaimerHandler::step() {
    ++timer_;
    if (timer_ > 15) {
        disclaimer_alpha_ = approach(disclaimer_alpha_, timer_ > fade_out_after ? 0 : 1, 0.04);
    }
    if (timer_ == 220) game().go_to(rm_Menu);
    // Confirming skips the wait, not the fade: a press at step 60 sets 180, the next step counts
    // 181 and begins to fade, and 40 steps remain until the menu. Since the notice must be fully
    // opaque, a press during the fade cannot set the counter back.
    if (disclaimer_alpha_ == 1 && CheckPress_Enter(input())) timer_ = fade_out_after;
}

void DisclaimerHandler::draw(Canvas& canvas) {
    canvas.text(fnt_MainBig,
                "This is an alpha build and therefore #  not representative of the final game.",
                {320, 240},
                {.alpha = disclaimer_alpha_, .halign = Align::centre, .valign = Align::centre});
}

}  // namespace vexmoor
