// The last scene, under the shining rune: Velisa will not have it be morning.

#include "area/figures/grab.h"
#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "assets/paths.h"
#include "assets/sounds.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

namespace {

constexpr double worn_row = 213;  // where every guest has stood

void step_onto_worn_place(const Scene& scene) {
    IvrelMain& player = scene.player;
    // Setting the row exactly matters: last_scene compares y with it for equality before its clock
    // goes on past 16. At 211.5 he is put on 213 and stopped.
    if (std::abs(player.y - worn_row) <= 2) {
        player.y = worn_row;
        player.motion.stop();
        player.stand_still();
        scene.game.overworld.player_move_cutscene = false;
    } else if (scene.frame() == 16 && !scene.text_open()) {
        // The walk waits until the text from frame 15 has closed. From y 240 the distance is -27,
        // so the speed is negative and takes him up the screen; the clock stays at 16 until he
        // arrives.
        scene.game.overworld.cutscene = true;
        scene.game.overworld.player_move_cutscene = true;
        player.motion.set_vspeed(std::copysign(IvrelMain::walking_speed, worn_row - player.y));
    }
}

void she_reads_the_rune(Scene& scene, VelisaOverworld& caretaker) {
    if (scene.at(8)) scene.player_faces(Facing::up);
    if (scene.say_at(15, 32)) {
        caretaker.face(scene.player.y > caretaker.y + 40 ? Facing::down : Facing::right);
    }
    if (scene.at(46)) scene.player_faces(Facing::up);
    if (scene.at(60)) {
        scene.game.overworld.cutscene = false;
        scene.say(32.1);
        caretaker.face(Facing::up);
        scene.music(mus_VelisaTheme);
    }
    if (scene.at(120)) scene.say(32.11);
    if (scene.at(180)) scene.say(32.12);
    if (scene.at(210)) scene.say_scripted(32.2);
}

void she_comes_apart(const Scene& scene, VelisaOverworld& caretaker) {
    if (scene.at(211)) {
        caretaker.snapped = true;
        caretaker.face(Facing::up);
    }
    if (scene.at(240)) caretaker.walk(path_velisa_10_2);
    if (scene.at(285)) scene.say(32.25);
    if (scene.at(330)) {
        caretaker.face(Facing::right);
        scene.say(32.3);
        scene.music(mus_Anxiety);
    }
    if (scene.at(331)) caretaker.walk(path_velisa_10_3);
    if (scene.at(360)) scene.say(32.4);
    if (scene.at(390)) scene.say_scripted(32.5);
    for (const int frame : {330, 331, 360, 390}) {
        if (scene.at(frame)) scene.player_faces(Facing::left);  // he cannot look away from her
    }
    // Last step before the endings part: flower_rings goes on at 451, he_strikes_her at 480.
    if (scene.at(450)) scene.say_scripted(32.6, Skip::forbidden);  // she seizes him in mid-line
}

void she_lets_go(const Scene& scene) {
    if (auto* grab = scene.game.world.find<VelisaDallowGrab>()) grab->let_go();
}

// From here her steps turn her again, whatever held her facing before.
void she_breaks_down(const Scene& scene, VelisaOverworld* caretaker) {
    if (caretaker != nullptr) caretaker->direction_control = false;
    scene.say_scripted(32.75);
}

void she_flees(const Scene& scene, VelisaOverworld& caretaker) {
    // she_lets_go has come well before this in both endings; the grab itself is removed only now,
    // as she starts to run.
    scene.game.world.destroy_all<VelisaDallowGrab>();
    caretaker.image_spd = 0.3;
    caretaker.run(path_velisa_10_4);
}

void the_door_is_his(const Scene& scene) {
    // While this flag stands, last_scene returns at once.
    scene.flag(flag_ruins10_scene) = 1;
    scene.end();
}

void flower_rings(const Scene& scene, VelisaOverworld* caretaker) {
    if (scene.at(451))
        raise_flower(scene.game, scene.player.position() + Point{80, 0}, Facing::left);
    if (scene.at(475)) scene.say(32.7);
    if (scene.at(490)) {
        she_lets_go(scene);
        scene.music(mus_nothing);
    }
    // She may be missing. Her own moves are then skipped, while the texts, the music and the end
    // keep to the clock.
    if (scene.at(520) && caretaker != nullptr) caretaker->x -= 10;
    if (scene.at(570)) she_breaks_down(scene, caretaker);
    if (scene.at(580) && caretaker != nullptr) she_flees(scene, *caretaker);
    if (scene.at(630)) {
        scene.say(32.8);
        scene.player_faces(Facing::right);
    }
    if (scene.at(690)) scene.say(32.9);
    // In every frame that the clock stands here, whether or not its text is still open.
    if (scene.frame() == 690) {
        // Each call here has to bear repeating, because the clock can stand at 690 for several
        // steps.
        scene.flower_animates(spr_SpriggMainOverworldLeft);
        scene.music(mus_Temples);
        scene.game.overworld.cutscene = false;
        scene.game.overworld.player_move_cutscene = false;
    }
    if (scene.at(691)) {
        scene.flower_sinks(Facing::left);
        the_door_is_his(scene);
    }
}

void he_strikes_her(const Scene& scene, VelisaOverworld* caretaker) {
    // The same course without the flower, on its own times: she lets go at 520 instead of 490,
    // runs at 630 instead of 580, and the end comes at 710 instead of 691.
    if (scene.at(480) && caretaker != nullptr) caretaker->x -= 10;
    if (scene.at(496)) {
        scene.play(snd_Damage);
        scene.game.camera.room_shake = true;
    }
    if (scene.at(520)) she_lets_go(scene);
    if (scene.at(615)) she_breaks_down(scene, caretaker);
    if (scene.at(630) && caretaker != nullptr) she_flees(scene, *caretaker);
    if (scene.at(710)) {
        scene.music(mus_Temples);
        the_door_is_his(scene);
    }
}

void last_scene(Scene& scene) {
    if (scene.flag(flag_ruins10_scene) != 0) return;
    scene.hold_player();
    // The clock runs freely to 16 and then only while he stands exactly on the row. Counting comes
    // before the walk, so the step that brings the clock to 16 can already set him moving.
    if (scene.frame() < 16 || scene.player.y == worn_row) scene.count();
    step_onto_worn_place(scene);
    VelisaOverworld* caretaker = scene.caretaker();
    // The rune and her outburst need her there. The ending below runs without her too.
    if (caretaker != nullptr) {
        she_reads_the_rune(scene, *caretaker);
        she_comes_apart(scene, *caretaker);
    }
    (flower_lives(scene.game) ? flower_rings : he_strikes_her)(scene, caretaker);
}

}  // namespace

SceneTable morning_door_scenes() { return {{22, last_scene}}; }

}  // namespace vexmoor
