#include "area/puzzles/spikes.h"

#include "area/puzzles/floor.h"
#include "assets/sprites/puzzles.h"

namespace vexmoor {

void Spikes::configure(const Properties& settings) {
    read_setting(settings, "flagnum", flagnum_);
    settings.read("numvar", numvar);
    settings.read("reversed", reversed_);
    settings.read("lock", lock_);
    if (settings.has("frame")) rest(settings.number("frame") == 0);
}

void Spikes::step() {
    const bool raised = (flag(flagnum_) == numvar) == reversed_;
    if (!lock_ && raised != solid) turn(raised);
}

void Spikes::rest(bool raised) {
    solid = raised;
    image_index = raised ? 0 : 1;
}

OverworldSpikes::OverworldSpikes() {
    sprite = spr_OverworldSpikes;
    depth = floor_depth;
}

void OverworldWallSpikes::step() {
    sort();
    Spikes::step();
}

void OverworldWallSpikes::rest(bool raised) {
    Spikes::rest(raised);
    sprite = spr_OverworldSpikeWall_Idle;
    image_speed = 0;
    flat_ = !raised;
    sort();
}

// Spears, standing or on the move, sort by their place. An empty socket is flat floor, which must
// not cover the feet of whoever walks over it.
void OverworldWallSpikes::sort() {
    if (flat_) {
        depth = floor_depth;
    } else {
        overworld_depth();
    }
}

void OverworldWallSpikes::turn(bool raised) {
    solid = raised;
    wave_.set(wave_delay());
}

void OverworldWallSpikes::start_moving() {
    sprite = solid ? spr_OverworldSpikeWall_UpperAnimation : spr_OverworldSpikeWall_LowerAnimation;
    image_index = 0;
    image_speed = 0.5;
    flat_ = false;
    sort();
}

// An alarm of less than a frame would never fire, and leave a wall near the top standing.
double OverworldWallSpikes::wave_delay() const {
    return std::max(1.0, (y / 5 + adjust_lowertime_) / 0.6);
}

void OverworldWallSpikes_PuzzleCutscene::configure(const Properties& settings) {
    read_setting(settings, "flagnum", flagnum_);
    settings.read("flagsave", flagsave_);
    settings.read("adjust_lowertime", adjust_lowertime_);
}

void OverworldWallSpikes_PuzzleCutscene::room_start() {
    if (!flagsave_ || flag(flagnum_) != 1) return;
    rest(false);
    stage_ = Stage::scheduled;
}

void OverworldWallSpikes_PuzzleCutscene::step() {
    if (stage_ == Stage::standing) {
        if (flag(flagnum_) == 1) stage_ = Stage::triggered;
        return;
    }
    if (stage_ == Stage::triggered) sink_.set(wave_delay());
    stage_ = Stage::scheduled;
    if (flagsave_) flag(flagnum_) = 1;
}

void OverworldWallSpikes_PuzzleCutscene::sink() {
    solid = false;
    start_moving();
}

}  // namespace vexmoor
