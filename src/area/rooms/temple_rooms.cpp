/*
 * Holds a table of the temple's rooms: music, darkness, foes and, for some, a function for what is
 * peculiar to the room. TempleRoom::set_up applies a row, first the plain settings and then that
 * function, which can therefore adjust or replace them. The functions also read and advance story
 * flags that the label rules and the scenes go by, so their conditions have to agree with those.
 */
#include "area/rooms/temple_rooms.h"

#include "area/figures/sprigg.h"
#include "overworld/encounters.h"

namespace vexmoor {

namespace {

void landing(Game& game) { game.temple.parallax_disabled = true; }

void gate_room(Game& game) {
    // With the flag at 1 and no living flower, opening_the_gate does nothing.
    if (!flower_lives(game) && game.flag[flag_gate] == 0) game.flag[flag_gate] = 1;
}

void plate_room(Game& game) {
    const double step = game.flag[flag_ruins02_step];
    // flower_by_the_plates removes the placed flower above step 3, so at 4 this is the one that
    // stands here.
    if (step == 4) game.world.spawn<SpriggOverworld>({540, 110});
    auto* flower = find_flower(game);
    if (flower != nullptr && step == 1.1) flower->pointer = 10.1;
}

void hole_room(Game& game) {
    // Replaces the chance, unlike rarer_by, which adds to it. It holds because set_up calls this
    // last.
    if (auto* handler = game.world.find<RandomEncounterHandler>()) handler->EncounterChance = 2000;
    double& plate_room_step = game.flag[flag_ruins02_step];
    // When he goes back to rm_ruins02, its rules find 10: the dummy then shows image 1 and its
    // text is 14.3.
    if (!flower_lives(game) && plate_room_step == 0) plate_room_step = 10;
}

void corridor(Game& game) {
    const double ghost_step = game.flag[flag_ghost_step];
    // set_up has just reset the darkness to 0.58, so the passes count from there: 6 passes add 6 /
    // 35, about 0.17, and give 0.75.
    game.temple.roomlightingfx += std::abs(game.flag[flag_doorway_passes] / 35);
    if (flower_lives(game) && ghost_step >= 2 && ghost_step <= 4) {
        auto& flower = game.world.spawn<SpriggOverworld>({390, 110});
        flower.pointer = 39;
        if (ghost_step == 2) flower.face(Facing::left);
    }
    if (ghost_step == 3) music_change(game, mus_Temples, Fade::fade);
}

void threshold(Game& game) { game.flag[flag_ghost_step] = 5; }

void last_room(Game& game) {
    // Only step 4 moves on here, while threshold writes 5 whatever the step was.
    if (game.flag[flag_ghost_step] == 4) game.flag[flag_ghost_step] = 5;
}

// The spider's parting text goes by this, so it speaks of purchases since this entry alone.
void bridge(Game& game) { game.temple.boughtitem = false; }

}  // namespace

std::vector<TempleRoom> temple_rooms() {
    using enum BattleSet;
    const std::vector outer{hopscot, oglin, flittern};
    const std::vector damp{hopscot, gelloop, flittern};
    const std::vector inner{hopscot, oglin, flittern, gelloop};
    // clang-format off
    return {
        // room                    music        dark  foes   rarer  further
        {rm_RuinsIntro,            mus_Nothing, 0.55, {},    0,     landing},
        {rm_SpriggRoom,            mus_Nothing, 0.55},
        {rm_ruins01,               mus_Temples, 0.65},
        {rm_RuinsGate,             {},          0.65, {},    0,     gate_room},
        {rm_ruins02,               {},          0.65, outer, 0,     plate_room},
        {rm_ruins03,               {},          0.65, outer, 0,     hole_room},
        {rm_ruins04,               mus_Temples, 0.7,  outer},
        {rm_ruins04_5,             {},          0.65, outer},
        {rm_ruins05,               {},          0.65, damp,  500},
        {rm_ruins05_5,             {},          0.8,  damp},
        {rm_ruins06,               mus_Temples, 0.8,  damp,  500},
        {rm_ruins06_5,             {},          0.65, damp},
        {rm_ruins07,               {},          0.65, inner, 500},
        {rm_ruins07_5,             {},          0.65, inner},
        {rm_ruins08,               {},          0.75, inner},
        {rm_ruins08_5,             mus_Temples, 0.65, inner, 250},
        {rm_ruins09,               {},          0.58, inner, 0,     corridor},
        {rm_ruins9_5,              {},          0.65, inner, 0,     threshold},
        {rm_ruins10,               {},          0.7,  inner, 0,     last_room},
        {rm_ruins11,               {},          0.7,  outer},
        {rm_MonsterCandyRoom,      {},          0.8},
        {rm_InfirmaryWisperBridge, {},          0.85, {},    0,     bridge},
    };
    // clang-format on
}

void TempleRoom::set_up(Game& game) const {
    if (music) music_change(game, *music, Fade::fade);
    game.temple.roomlightingfx = darkness;
    if (auto* handler = game.world.find<RandomEncounterHandler>()) {
        handler->EnemyEncounter = encounters;
        handler->EncounterChance += rarer_by;
    }
    if (further != nullptr) further(game);
}

}  // namespace vexmoor
