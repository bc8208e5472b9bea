// From the landing to the gate: the first thoughts, meeting Sprigg, and its help with the lever.

#include "area/puzzles/gate.h"
#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

namespace {

void landing(Scene& scene) {
    if (scene.flag(flag_flower_intro) != 0) return;
    scene.say_once(1);
    scene.flag(flag_flower_intro) = 1;
}

void overheard_rehearsal(Scene& scene) {
    if (scene.flag(flag_flower_intro) != 1) return;
    scene.say_once(2);
    scene.flag(flag_flower_intro) = 2;
}

void first_meeting(Scene& scene) {
    if (scene.flag(flag_flower_intro) != 2) return;
    if (scene.begins()) scene.say(3);
    scene.hold_player();
    scene.count();
    if (scene.at(10)) scene.flower_faces(Facing::right);
    if (scene.say_at(20, 4)) {
        scene.flower_faces(Facing::down);
        scene.flower_poses(spr_SpriggMainOverworldShocked);
    }
    if (scene.at(22)) {
        scene.flag(flag_flower_intro) = 3;
        scene.start_battle(BattleSet::sprigg);
    }
}

// The flower sinks by itself once this has been said.
void parting(Scene& scene) {
    if (scene.flag(flag_flower_intro) != 3) return;
    if (scene.say_once(7)) {
        scene.flower_faces(Facing::down);
        scene.music(mus_SpriggTheme);
    }
    scene.flag(flag_flower_intro) = 4;
}

// The vine plays out the rest: it opens the gate, frees the player and sends the flower away.
void opening_the_gate(Scene& scene) {
    double& gate = scene.flag(flag_gate);
    if (gate != 0 && !(gate == 1 && flower_lives(scene.game))) return;
    scene.hold_player();
    if (scene.flower() == nullptr) scene.jump_to(0);
    if (scene.flower_rises({210, 210}) == nullptr) return;
    if (gate == 0) {
        gate = 1;
        scene.say(7.5);
    }
    scene.count();
    if (scene.at(1)) scene.hold_camera();
    if (scene.at(30)) {
        gate = gate_open;
        if (auto* vine = scene.game.world.find<SpriggVineGateRoom>()) vine->pull();
    }
}

}  // namespace

SceneTable opening_scenes() {
    return {
        {2, landing}, {0, overheard_rehearsal}, {1, first_meeting},
        {3, parting}, {7, opening_the_gate},
    };
}

}  // namespace vexmoor
