/*
 * Handles wall levers and the entry that a working lever counts into. step asks is_pulled, and
 * answer_pull then turns the lever off, turns it on, or lets it fail. Failing releases the plates
 * at once and leaves the entry to be rebuilt when the alarm fires. The jam flag blocks every pull,
 * and is set when the gate is open.
 */
#include "area/puzzles/switches.h"

#include "area/puzzles/gate.h"
#include "area/puzzles/plates.h"
#include "assets/sounds.h"
#include "assets/sprites/puzzles.h"
#include "core/keys.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"

namespace vexmoor {

namespace {

constexpr int pulls_that_jam_the_gate = 10;

}  // namespace

void Lever::configure(const Properties& settings) {
    settings.read("jam", jam_);
    settings.read("clicked", image_index);
}

void Lever::room_start() {
    if (game().room() == rm_RuinsGate && flag(flag_gate) == gate_open) jam_ = true;
}

bool Lever::is_pulled() const {
    if (jam_ || !CheckPress_Enter(input()) || text_is_open(game())) return false;
    const auto* player = touching<IvrelMain>();
    return player != nullptr && player->move && player->releaseenter && !player->menu_is_open();
}

void Lever::flip() {
    image_index = clicked() ? 0 : 1;
    play(snd_Noise);
}

OverworldTempleSwitchMisc::OverworldTempleSwitchMisc() { sprite = spr_OverworldTempleSwitchMisc; }

void OverworldTempleSwitchMisc::step() {
    if (is_pulled()) flip();
}

OverworldTempleSwitch::OverworldTempleSwitch() { sprite = spr_OverworldTempleSwitch; }

void OverworldTempleSwitch::configure(const Properties& settings) {
    Lever::configure(settings);
    read_setting(settings, "flagnum", flagnum_);
    settings.read("setnum", setnum_);
}

void OverworldTempleSwitch::room_start() {
    Lever::room_start();
    // This replaces the "clicked" setting read in configure: a lever starts on only if its plates'
    // puzzle is solved, and one without plates always starts off.
    image_index = solved() ? 1 : 0;
}

void OverworldTempleSwitch::step() {
    // Pulls are ignored until the alarm has fired, since spring_back flips whatever position it
    // finds.
    const bool cannotclick = spring_back_.is_set() || solved();
    if (!cannotclick && is_pulled()) answer_pull();
}

bool OverworldTempleSwitch::has_plates() const { return world().any<OverworldPressurePlates>(); }

void OverworldTempleSwitch::answer_pull() {
    if (clicked()) {
        // The caretaker's lesson counts pulls, and cannot be walked back.
        if (game().room() == rm_ruins06_5) return;
        flip();
        // Takes back the 1 that turn_on added.
        --flag(flagnum_);
    } else if (has_plates() && flag(flagnum_) != setnum_ - 1) {
        // With setnum_ 4 the plates must have brought the entry to 3, so that the lever makes it
        // 4. A pull at 2 ends here.
        fail();
    } else {
        turn_on();
    }
}

void OverworldTempleSwitch::turn_on() {
    flip();
    ++flag(flagnum_);
    // Only turning on is counted, so the tenth time needs nine pulls back in between.
    if (++counter_ == pulls_that_jam_the_gate && game().room() == rm_RuinsGate) {
        flag(flag_gate) = gate_open;
        jam_ = true;
    }
}

void OverworldTempleSwitch::fail() {
    // Plates must come up before the alarm runs, so that counted() is 0 for each one not trodden
    // on again.
    for (auto* plate : world().all<OverworldPressurePlates>()) plate->release();
    flip();
    spring_back_.set(5);
}

// The entry starts again from nothing, but for a plate that was stepped on in the meantime.
void OverworldTempleSwitch::spring_back() {
    flip();
    // One plate that counted 1 during the delay leaves the entry at 1, not 0.
    flag(flagnum_) = 0;
    for (const auto* plate : world().all<OverworldPressurePlates>()) {
        flag(flagnum_) += plate->counted();
    }
}

}  // namespace vexmoor
