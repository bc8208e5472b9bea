// Among the sleeping bags: Velisa's first round, and later the bag that is waiting.

#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "area/scenes/trigger_activate.h"
#include "assets/paths.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

namespace {

// She walks along his own row, wherever that is.
void she_comes_up_the_aisle(Scene& scene) {
    scene.player_faces(Facing::right);
    scene.jump_to(0);
    if (auto* caretaker = scene.caretaker()) {
        // Her row is 5 below his, but kept between 220 and 480: with him at y 300 she starts at
        // 305, with him at 100 she starts at 220.
        caretaker->y = std::clamp(scene.player.y + 5, 220.0, 480.0);
        caretaker->walk(path_velisa01, PathPlacement::relative);
    }
    // first_round starts her walk whenever the step is neither 2 nor 3, so without this the clock
    // would go back to 0 in every call.
    scene.flag(flag_infirmary_step) = 2;
}

void round_is_over(const Scene& scene) {
    // Ends the scene; until_first_round then removes the caretaker and the trigger at the next
    // entry.
    scene.flag(flag_infirmary_step) = 3;
    scene.music(mus_Temples);
    scene.free_player();
}

// It came up to watch during her long speech, and it sinks by itself after this.
void flower_has_its_say(const Scene& scene) {
    if (scene.at(233)) scene.flower_sinks(Facing::right);
    if (scene.at(293))
        raise_flower(scene.game, scene.player.position() + Point{60, 0}, Facing::left);
    if (scene.at(323)) {
        scene.say(15.5);
        round_is_over(scene);
    }
}

void first_round(Scene& scene) {
    if (scene.flag(flag_infirmary_step) == 3) return;
    if (scene.flag(flag_infirmary_step) != 2) she_comes_up_the_aisle(scene);
    // Both versions share the clock up to her exit at 166, with texts 15.x or 16.x. Without the
    // flower the round ends at 208, with it at 323, after the flower's last line.
    const bool with_flower = flower_lives(scene.game);
    scene.hold_player();
    scene.count();
    if (scene.at(80)) scene.music(mus_nothing);
    scene.say_at(100, with_flower ? 15.1 : 16.1);
    if (scene.at(102)) {
        scene.music(mus_VelisaTheme);
        scene.caretaker_walks(path_velisa02, PathPlacement::relative);
    }
    scene.say_at(122, with_flower ? 15.2 : 16.2);
    if (scene.at(143)) {
        scene.say_scripted(with_flower ? 15.3 : 16.3);
        scene.jump_to(145);
    }
    if (scene.at(165)) with_flower ? scene.say_scripted(15.4) : scene.say(16.4);
    if (scene.at(166)) scene.caretaker_walks(path_velisa_exit, PathPlacement::relative);
    if (with_flower) {
        flower_has_its_say(scene);
    } else if (scene.at(208)) {
        round_is_over(scene);
    }
}

void the_empty_bag(Scene& scene) {
    if (scene.flag(flag_ghost_step) != 3 || !flower_lives(scene.game)) return;
    scene.hold_player();
    // Its pictures are the scene's alone, from the moment it comes up.
    if (scene.flower() == nullptr) raise_flower(scene.game, {590, 230}).customsprite = true;
    scene.count();
    if (scene.say_at(30, 26)) scene.flower_poses(spr_SpriggMainOverworldRight);
    if (scene.at(50)) scene.flower_poses(spr_SpriggMainOverworldLeft);
    if (scene.at(70)) scene.flower_poses(spr_SpriggMainOverworld);
    scene.say_at(80, 26.1);
    if (scene.at(95)) scene.flower_poses(spr_SpriggMainOverworldRight);
    scene.say_at(110, 26.2);
    if (scene.at(112)) {
        scene.flower_sinks();
        // 4 lifts the block of infirmary_first in the corridor, and the check at the top then
        // keeps this scene from running again.
        scene.flag(flag_ghost_step) = 4;
        scene.free_player();
    }
}

void label_on_a_bag(Scene& scene) {
    if (!scene.player.move || !scene.confirmed()) return;
    // The area's extravar is the flag entry that holds the text's number. SleepingBagDialogHandler
    // replaces a 0 there with no_bag_text, so an entry missing from the save still leads to a
    // text.
    scene.say(scene.flag(scene.area.extravar)).extravar = scene.area.extravar;
}

}  // namespace

SceneTable infirmary_scenes() {
    return {{10, first_round}, {19, the_empty_bag}, {27, label_on_a_bag}};
}

}  // namespace vexmoor
