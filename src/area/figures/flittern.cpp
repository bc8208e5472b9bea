/*
 * Runs a short scripted turn when the player confirms next to the figure. One timer drives it: two
 * pictures of turning, the text, the same pictures backwards, and then the player is freed.
 */
#include "area/figures/flittern.h"

#include "area/figures/figure.h"
#include "assets/sprites/figures.h"
#include "dialogue/textbox.h"

namespace vexmoor {

FlitternMainOverworld::FlitternMainOverworld() { sprite = spr_FlitternMainOverworld; }

void FlitternMainOverworld::step() {
    overworld_depth();
    if (is_spoken_to()) {
        action_ = true;
        sprite = spr_FlitternTurnOverworld;
    }
    if (action_) turn_and_talk();
}

bool FlitternMainOverworld::is_spoken_to() const {
    const auto* player = confirming_player(game());
    if (player == nullptr || text_is_open(game())) return false;
    return overlaps(*player, {0, 5}) || overlaps(*player, {5, 0});
}

void FlitternMainOverworld::turn_and_talk() {
    // Repeated on each step and ahead of the text check, so the player stays held while the text
    // is open.
    freeze_player(game());
    // The timer stands still during the text. It resumes at 51, so the scene ends 40 steps after
    // the text closes.
    if (text_is_open(game())) return;
    ++timer_;
    if (timer_ == 20) image_index = 1;
    if (timer_ == 40) image_index = 2;
    if (timer_ == 49) {
        dialogexec(game(), 17);
        timer_ = 50;
    }
    if (timer_ == 60) image_index = 1;
    if (timer_ == 80) image_index = 0;
    if (timer_ == 90) {
        free_player(game());
        action_ = false;
        timer_ = 0;
        flag(flag_flittern_met) = 1;
    }
}

}  // namespace vexmoor
