// Velisa teaches the three levers. Each lever adds 1 to the lesson's entry, and the area round it
// plays what she makes of that, so the entry's value tells which were pulled before:
//
//                  left (23)    middle (24)    right (25)
//     first        2 -> 3       2 -> 10        2
//     second       11 -> 12     4 -> 5         4 or 11
//     third                                    6 or 13

#include "area/puzzles/spikes.h"
#include "area/scenes/scene.h"
#include "area/scenes/trigger_activate.h"
#include "assets/paths.h"
#include "assets/sounds.h"
#include "assets/sprites/figures.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

// The step that the lesson has reached; 0 once it is over.
double lesson_step(const Scene& scene) {
    // 0 matches no lever's guard, so the one done flag ends all three lever scenes, whatever step
    // they had reached.
    return scene.flag(flag_ruins06_5_done) == 0 ? scene.flag(flag_ruins06_5_step) : 0;
}

// Leaves the step one short of the value the next scene waits for; the pull itself adds the 1, as
// from 3 to 4. No lever scene accepts the value in between. The clock is the player's and not the
// area's, so it must be put back to 0 for the next scene's frames to come round.
void wait_for_next_lever(Scene& scene, double step) {
    scene.flag(flag_ruins06_5_step) = step;
    scene.jump_to(0);
    scene.free_player();
}

// Called where only the right lever is left, with the step about to be 5 or 12.
void point_to_last_lever(const Scene& scene) {
    if (auto* caretaker = scene.caretaker()) {
        caretaker->pointer = 31.41;
        caretaker->textbox_control = true;
        caretaker->textbox_down = true;
    }
}

void she_follows_him_in(Scene& scene) {
    // Reads the entry itself: lesson_step gives 0 for a finished lesson too, and she would come in
    // again.
    if (scene.flag(flag_ruins06_5_step) != 0) return;
    scene.hold_player();
    scene.count();
    if (scene.at(30)) {
        scene.game.world.spawn<VelisaOverworld>({40, 160}).walk(path_velisa_6_5);
        scene.music(mus_nothing);
    }
    if (scene.at(60)) scene.player_faces(Facing::left);
    if (scene.say_at(70, 31)) scene.music(mus_VelisaTheme);
    scene.say_at(100, 31.05);
    // say_at has moved the clock to 101, so 102 is the first frame after the text; a test for 101
    // would never hold.
    if (scene.at(102)) {
        scene.music(mus_Temples);
        scene.flag(flag_ruins06_5_blocker) = 1;
        scene.area.destroy();
        wait_for_next_lever(scene, 1);
    }
}

void left_lever_first(Scene& scene) {
    scene.say_at(10, 31.1);
    if (scene.at(13)) scene.caretaker_walks(path_velisa_6_5_02);
    scene.say_at(85, 31.15);
    if (scene.at(87)) scene.caretaker_walks(path_velisa_6_5_03);
    scene.say_at(120, 31.2);
    if (scene.at(122)) scene.caretaker_faces(Facing::right);
    if (scene.at(160)) scene.caretaker_faces(Facing::up);
    scene.say_at(170, 31.25);
    if (scene.at(172)) scene.caretaker_walks(path_velisa_6_5_04);
    if (scene.at(212)) wait_for_next_lever(scene, 3);
}

void left_lever_second(Scene& scene) {
    scene.say_at(10, 31.65);
    if (scene.at(13)) scene.caretaker_walks(path_velisa_6_5_11);
    scene.say_at(45, 31.7);
    if (scene.at(50)) scene.caretaker_faces(Facing::left);
    if (scene.at(80)) scene.caretaker_faces(Facing::up);
    scene.say_at(90, 31.75);
    if (scene.at(92)) scene.caretaker_walks(path_velisa_6_5_12);
    if (scene.at(130)) {
        point_to_last_lever(scene);
        wait_for_next_lever(scene, 12);
    }
}

void left_lever(Scene& scene) {
    const double step = lesson_step(scene);
    if (step != 2 && step != 11) return;
    scene.hold_player();
    scene.count();
    (step == 2 ? left_lever_first : left_lever_second)(scene);
}

// It springs the burglar spikes, and she runs in to shove him clear of them.
class MiddleLever {
public:
    void operator()(Scene& scene) {
        const double step = lesson_step(scene);
        // 2.1 and 4.1 stand for the same run after the spikes have sprung, so that they spring
        // only once.
        const bool is_first = step == 2 || step == 2.1;
        if (!is_first && step != 4 && step != 4.1) return;
        scene.hold_player();
        scene.count();
        if (scene.at(1)) activate_push_ = false;  // nothing is left over from a run cut short
        run_in(scene, is_first);
        shove(scene);
        // Comes after shove, so the spikes rise in the very frame that carries him past 330.
        if (scene.player.x > 330 && (step == 2 || step == 4)) {
            scene.flag(flag_ruins06_5_step) = is_first ? 2.1 : 4.1;
            spring_spikes(scene);
        }
        if (scene.at(50)) scene.say(is_first ? 31.6 : 31.35);
        if (scene.at(50) && !is_first) log_her_place(scene);
        if (scene.at(51)) scene.caretaker_walks(path_velisa_6_5_06);
        if (scene.at(81)) {
            // Changes her reproach at the way out from text 31.42 to 31.43.
            scene.flag(flag_ruins06_5_blocker) = 2;
            is_first ? scene.area.destroy() : point_to_last_lever(scene);
            wait_for_next_lever(scene, is_first ? 10 : 5);
        }
    }

private:
    static void run_in(Scene& scene, bool is_first) {
        // Both branches leave the clock at 21. The first time she has already set off during the
        // text, so the run at 22 is started here only when this lever comes second.
        if (!is_first) {
            scene.say_at(20, 31.3);
        } else if (scene.at(20)) {
            scene.say_scripted(31.3, Skip::forbidden);  // she sets off in the middle of it
            scene.flag(flag_wallspike_target) = 3;
            scene.jump_to(21);
        }
        auto* caretaker = scene.caretaker();
        if (caretaker == nullptr) return;
        if (scene.at(22) && !is_first) caretaker->run(path_velisa_6_5_05);
        if (scene.at(23)) caretaker->pose(spr_VelisaMainOverworld_Running);
        if (scene.at(33)) {
            caretaker->pose(spr_VelisaMainOverworld_Right);
            caretaker->image_index = 0;
            caretaker->sprite_override = false;
        }
    }

    void shove(const Scene& scene) {
        IvrelMain& player = scene.player;
        const auto* caretaker = scene.caretaker();
        if (scene.frame() >= 24 && caretaker != nullptr && player.overlaps(*caretaker, {2, 0})) {
            activate_push_ = true;
        }
        // Either her touch or frame 33 starts the push, so he is moved even if she never reaches
        // him. He goes 6 a frame: from 300 he is at 306, 312, 318, 324, 330 and then 336, where it
        // stops.
        if ((activate_push_ || scene.frame() >= 33) && player.x < 335) {
            player.x += 6;
            player.dir = Facing::left;
            scene.area.x = player.x;  // or the scene would end as he left its area
        }
        if (activate_push_ && player.x > 335) activate_push_ = false;
    }

    static void spring_spikes(const Scene& scene) {
        scene.play(snd_Noise);
        for (Spikes* spikes : scene.game.world.all<Spikes>()) {
            if (spikes->locked()) spikes->raise();
        }
    }

    static void log_her_place(const Scene& scene) {
        if (const auto* caretaker = scene.caretaker()) {
            scene.game.log("Velisa Position X = " + number_text(caretaker->x));
            scene.game.log("Velisa Position Y = " + number_text(caretaker->y));
        }
    }

    // Kept between frames by the area's own copy of the script, so a single touch pushes him all
    // the way even if she no longer overlaps him.
    bool activate_push_ = false;
};

// It drops the wall, whether or not she has finished.
void right_lever(Scene& scene) {
    struct Ending {
        double step;
        Pointer text;
        Path way_out;
    };
    // The steps at which the right lever has a scene, with her words and her path out. The rows
    // for 6 and 13 are alike, since all three levers have been pulled by then.
    constexpr std::array<Ending, 5> endings{{
        {2, 31.45, path_velisa_6_5_08},
        {4, 31.5, path_velisa_6_5_09},
        {6, 31.4, path_velisa_6_5_07},
        {11, 31.55, path_velisa_6_5_07},
        {13, 31.4, path_velisa_6_5_07},
    }};
    const auto* ending = std::ranges::find(endings, lesson_step(scene), &Ending::step);
    if (ending == endings.end()) return;
    scene.hold_player();
    scene.count();
    if (scene.at(10)) {
        if (ending->step != 2) scene.caretaker_faces(Facing::left);
        scene.say_scripted(31.39, Skip::forbidden);
    }
    if (scene.at(15)) scene.caretaker_faces(Facing::right);
    if (scene.at(35)) scene.say(ending->text);
    if (scene.at(36)) scene.caretaker_walks(ending->way_out);
    // Only the done flag ends the lesson. The step keeps its value, so she_follows_him_in does not
    // start again either.
    if (scene.at(110)) {
        scene.flag(flag_ruins06_5_done) = 1;
        scene.free_player();
    }
}

void no_leaving_the_lesson(Scene& scene) {
    const double reproach = scene.flag(flag_ruins06_5_blocker);
    auto* caretaker = scene.caretaker();
    // Nothing here resets the blocker when the lesson ends; he gets past once there is no
    // caretaker.
    if ((reproach != 1 && reproach != 2) || caretaker == nullptr) return;
    // Asked before the next line opens a text, so she glances as he is stopped and not again while
    // the text is up.
    if (!scene.text_open()) caretaker->glance(Facing::left);
    scene.say_scripted(reproach == 1 ? 31.42 : 31.43);
    scene.push_back(Facing::right);
}

}  // namespace

SceneTable switch_lesson_scenes() {
    return {{21, she_follows_him_in},
            {23, left_lever},
            {24, MiddleLever()},
            {25, right_lever},
            {26, no_leaving_the_lesson}};
}

}  // namespace vexmoor
