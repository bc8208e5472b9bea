/*
 * Ties events on the map and in the box to the progress of particular dialogues. run_cues finds
 * the box's pointer in a table and runs the matching function, which compares the line, the
 * letters typed or the frames open with fixed marks. No progress is stored here, so the tests are
 * made afresh in every frame, and an action repeats while its test holds.
 */
#include "dialogue/cues.h"

#include "assets/sounds.h"
#include "core/music.h"
#include "dialogue/textbox.h"

namespace vexmoor {

namespace {

int letter(const Textbox& box) { return box.typing.letters_typed(); }

// Without a ScriptedActor in the world the cue does nothing, and the text runs on.
void cue(const Textbox& box, void (ScriptedActor::*action)()) {
    if (auto* caretaker = box.game().world.find<ScriptedActor>()) (caretaker->*action)();
}

// The hold that opens the first line must have begun before the line can be skipped.
void opening_hold(Textbox& box) {
    if (box.line() == 0) box.canskip = letter(box) >= 1;
}

// Between frame 31 and the first letter neither test touches canskip, so the false set in the
// earlier frames stays in force.
void stare(Textbox& box) {
    if (box.line() != 0) return;
    const bool staring = box.frames_open() >= 31;
    if (!staring) box.canskip = false;
    if (staring) box.spr = 186;
    if (letter(box) >= 1) box.canskip = true;
}

void stare_while_flower_rises(Textbox& box) {
    stare(box);
    if (box.line() == 0 && box.frames_open() >= 49) cue(box, &ScriptedActor::notice_flower);
}

// Lines count from 0, so this is the seventh: silent from position 7 and closed once past 8.
void flower_is_cut_off(Textbox& box) {
    if (box.line() != 6) return;
    box.canskip = false;
    if (box.textloc() >= 7) box.typing.fall_silent();
    if (box.textloc() > 8) box.destroy();
}

void music_dies_away(Textbox& box) {
    if (box.line() == 2) music_change_fade(box.game(), mus_nothing, 5);
}

void composure_gives_way(Textbox& box) {
    music_dies_away(box);
    if (box.line() != 3) return;
    if (letter(box) == 6) box.spr = 190;
    if (letter(box) >= 12) box.spr = 192;
}

void lunge_and_grab(Textbox& box) {
    if (letter(box) == 0) cue(box, &ScriptedActor::lunge);
    if (letter(box) == 24) cue(box, &ScriptedActor::grab_player);
    if (letter(box) == 30) box.destroy();
}

void remorse(Textbox& box) {
    if (box.line() == 0 && letter(box) >= 8) box.spr = 199;
}

void warning_cry(Textbox& box) {
    if (letter(box) == 12) {
        cue(box, &ScriptedActor::run_in);
        box.typing.pass_over_letter();
    }
    if (letter(box) == 31) box.destroy();
}

void wall_drops_mid_word(Textbox& box) {
    if (box.textloc() == 12) {
        box.game().flag[flag_spikewall_lowered] = 1;
        box.game().audio.play(snd_Noise);
    }
    if (box.textloc() == 24) box.destroy();
}

// Pointers are compared for exact equality, so 31.3 does not also catch 31.39.
constexpr std::array<std::pair<Pointer, void (*)(Textbox&)>, 10> cues{{
    {15.3, stare_while_flower_rises},
    {15.4, stare},
    {16.3, opening_hold},
    {22.3, flower_is_cut_off},
    {31.3, warning_cry},
    {31.39, wall_drops_mid_word},
    {32.2, composure_gives_way},
    {32.5, music_dies_away},
    {32.6, lunge_and_grab},
    {32.75, remorse},
}};

}  // namespace

void run_cues(Textbox& box) {
    for (const auto& [pointer, run] : cues) {
        if (pointer == box.pointer) run(box);
    }
}

}  // namespace vexmoor
