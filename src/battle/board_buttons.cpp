/*
 * Lights a button while the heart touches it, and acts when Enter is pressed there.
 */
#include "battle/board_buttons.h"

#include "assets/sprites/battle.h"
#include "battle/heart.h"
#include "battle/transitions.h"
#include "core/keys.h"

namespace vexmoor {

BoardButton::BoardButton(Sprite picture, int waiting_frame, int lit_frame)
    : waiting_frame_(waiting_frame), lit_frame_(lit_frame) {
    sprite = picture;
    depth = -99;
    image_alpha = 0;
}

bool BoardButton::is_touched() const { return touching<HeartMain>() != nullptr; }

void BoardButton::step() { image_index = is_touched() ? lit_frame_ : waiting_frame_; }

void BoardButton::collide() {
    // A button that has not appeared yet has an alpha of 0 and can't be pressed.
    if (order66_ || image_alpha == 0 || !CheckPress_Enter(input()) || !is_touched()) return;
    // Set before act, so the button counts as used whatever the action does, even if it destroys
    // the buttons.
    order66_ = true;
    act();
}

FightButtonBB::FightButtonBB(std::function<void()> strike)
    : BoardButton(spr_FightButtonBB, 1, 0), strike_(std::move(strike)) {}

SpareButtonBB::SpareButtonBB() : BoardButton(spr_SpareButtonBB, 5, 6) {}

void SpareButtonBB::act() { leave_battle(game()); }

}  // namespace vexmoor
