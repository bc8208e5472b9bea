/*
 * Presses a plate when the player or Velisa touches it and adds its share to a flag entry.
 * counted_ holds that share until release takes it back, which happens on leaving the room with
 * the puzzle unsolved, or when a lever asks for it.
 */
#include "area/puzzles/plates.h"

#include "area/figures/velisa.h"
#include "area/puzzles/floor.h"
#include "area/puzzles/switches.h"
#include "assets/sounds.h"
#include "assets/sprites/puzzles.h"

namespace vexmoor {

OverworldPressurePlates::OverworldPressurePlates() {
    sprite = spr_OverworldPressurePlates;
    depth = floor_depth;
}

void OverworldPressurePlates::configure(const Properties& settings) {
    // A flagnum of 0 means no entry, so such a plate can never be solved.
    if (settings.has("flagnum") && settings.number("flagnum") != 0) {
        read_setting(settings, "flagnum", flagnum_.emplace());
    }
    settings.read("maxnum", maxnum_);
    settings.read("fail", fail_);
    settings.read("plate_type", plate_type_);
    settings.read("button_order", button_order_);
    settings.read("clicked", image_index);
    if (solved()) image_index = 1;
}

void OverworldPressurePlates::step() {
    if (in_battle() || clicked()) return;
    if (trodden_on()) press();
    // Once the puzzle is solved a wrong plate goes down by itself, so that treading on it can no
    // longer take 1 away.
    if (fail_ && solved() && switch_agrees()) image_index = 1;
}

void OverworldPressurePlates::room_end() {
    // The base decides persistent, which the next line reads, so it must run first.
    BattleRider::room_end();
    if (!persistent && !solved()) release();
}

void OverworldPressurePlates::release() {
    image_index = 0;
    if (flagnum_) flag(*flagnum_) -= counted_;
    counted_ = 0;
}

bool OverworldPressurePlates::trodden_on() const {
    return touching<Avatar>() != nullptr || touching<VelisaOverworld>() != nullptr;
}

bool OverworldPressurePlates::switch_agrees() const {
    const auto* lever = world().find<OverworldTempleSwitch>();
    return lever == nullptr || lever->setnum() == maxnum_;
}

void OverworldPressurePlates::press() {
    image_index = 1;
    play(snd_Noise);
    if (!flagnum_) return;
    double& entry = flag(*flagnum_);
    // With button_order_ 2 and the entry at 1, the plate still goes down with its noise but counts
    // nothing.
    if (plate_type_ == Type::ordered && entry != button_order_) return;
    counted_ = fail_ ? -1 : 1;
    entry += counted_;
}

}  // namespace vexmoor
