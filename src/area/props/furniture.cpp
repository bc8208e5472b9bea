/*
 * Sets up the pictures of still props, and runs the one that changes, the table. Its sequence goes
 * from burst through the gas_ alarm to start_gas, and from there fume keeps setting its own alarm.
 */
#include "area/props/furniture.h"

#include "assets/sprites/props.h"
#include "assets/sprites/puzzles.h"

namespace vexmoor {

namespace {

enum TableFrame { untouched, split, fuming_low, fuming_high, spent };
constexpr int fume_frames = 10;

}  // namespace

void TempleInfirmarySleepingBag::create() {
    sprite = spr_TempleInfirmarySleepingBag;
    overworld_depth();
}

void TempleInfirmarySleepingBag::configure(const Properties& settings) {
    if (settings.has("sprite")) sprite = game().assets.sprite_named(settings.text("sprite"));
    settings.read("frame", image_index);
    settings.read("speed", image_speed);
}

void TempleBench01::create() {
    sprite = spr_TempleBench01;
    overworld_depth();
}

void OverworldTempleChairKnockedOVer::create() {
    sprite = spr_OverworldTempleChairKnockedOver;
    overworld_depth();
}

void OverworldTemplePillar::create() {
    sprite = spr_OverworldTemplePillar;
    overworld_depth();
}

void TempleCheesyTable::create() {
    sprite = spr_TempleCheesyTable;
    // The flag outlives the object, so a table that has fumed comes back spent and burst then does
    // nothing.
    image_index = flag(flag_table_gassed) == 1 ? spent : untouched;
    overworld_depth();
}

void TempleCheesyTable::burst() {
    // Only an untouched table may burst, so a repeated call cannot restart the gas.
    if (frame() != untouched) return;
    image_index = split;
    gas_.set(20);
}

void TempleCheesyTable::start_gas() {
    flag(flag_table_gassed) = 1;
    fume_.set(fume_frames);
}

void TempleCheesyTable::fume() {
    // The split frame is not fuming_high, so the first puff is the high one; then the two
    // alternate every 10 frames.
    image_index = frame() == fuming_high ? fuming_low : fuming_high;
    fume_.set(fume_frames);
}

}  // namespace vexmoor
