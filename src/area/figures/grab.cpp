/*
 * Plays the lift as one animation in place of two figures. It stops on the held picture until
 * let_go, then runs on and rests on the dropped one.
 */
#include "area/figures/grab.h"

#include "area/figures/velisa.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

namespace {

constexpr int held_up_frame = 8;
constexpr int dropped_frame = 15;

}  // namespace

void VelisaDallowGrab::create() {
    // Overrides the position it was spawned at, if there is a player.
    if (const auto* player = find_player(game())) move_to(player->position());
    sprite = flag(flag_sweater_worn) == 1 ? spr_VelisaDallowGrab_Classic : spr_VelisaDallowGrab;
    image_speed = 0.5;
    overworld_depth();
    show_both(false);
}

void VelisaDallowGrab::step() {
    // Once let_go has cleared holding_, this no longer stops the animation; called early, it skips
    // the pause.
    if (holding_ && frame() == held_up_frame) image_speed = 0;
}

void VelisaDallowGrab::let_go() {
    holding_ = false;
    image_speed = 1;
}

void VelisaDallowGrab::animation_end() {
    image_speed = 0;
    image_index = dropped_frame;
}

void VelisaDallowGrab::show_both(bool shown) const {
    if (auto* player = find_player(game())) player->visible = shown;
    if (auto* caretaker = find_caretaker(game())) caretaker->visible = shown;
}

}  // namespace vexmoor
