// Under the Wick Tree, where the ghost first shows himself. The tree pans the camera up its trunk
// and down again by the scene's entry.

#include "area/figures/wispergale.h"
#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "assets/paths.h"
#include "assets/sounds.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

namespace {

// Moves the entry to 2.5 as the ghost drops, 2.9 with the last text and 3 at the end, which closes
// the guard.
class WithFlower {
public:
    void operator()(Scene& scene) {
        if (!flower_lives(scene.game) || scene.flag(flag_tree_step) == 3) return;
        scene.hold_player();
        // The ghost does not wait for the flower to finish.
        scene.during(341, 519) ? scene.count_through_text() : scene.count();
        if (scene.at(1)) scene.say(21);
        if (scene.at(2)) scene.player_walks(path_dallow_tree);
        if (scene.at(140)) scene.hold_camera();
        scene.say_at(200, 20);
        scene.say_at(220, 20.1);
        scene.say_at(250, 20.2);
        // say_at left the clock at 251, where it waits while text 20.2 is open. Reaching the
        // eighth line moves it to 252, so this happens once, before the text is closed.
        if (scene.frame() == 251 && scene.text_shows_line(7)) {
            scene.jump_to(252);
            start_music_fading(scene.game);  // overtaken at once by the slow fall below
            scene.game.world.spawn<WispergaleOverworld>({330, 140}, Haunting::drift_away);
        }
        // Runs on under an open text too, where the clock stands still. The volume falls by 0.005
        // a call, so it needs 200 calls from 1 to 0.
        if (scene.during(252, 499)) let_music_die(scene.game);
        scene.say_at(310, 20.3);
        scene.say_at(340, 20.4);
        if (scene.at(412)) scene.play(snd_Wispergale_Ghost);
        // The clock has run on under text 20.4 since 341, so the drop comes on time and takes away
        // a text that is still open.
        if (scene.at(420)) ghost_drops(scene);
        if (scene.at(450) && scene.flower() != nullptr) scene.game.overworld.cutscene = false;
        if (scene.at(480)) scene.player_faces(Facing::left);
        if (scene.say_at(520, 20.5)) scene.flower_poses(spr_SpriggMainOverworld);
        if (scene.say_at(551, 20.6)) {
            scene.flag(flag_tree_step) = 2.9;
            scene.music(mus_Temples);
        }
        // He may stir while it goes under, and is held again until the scene lets him go.
        if (scene.during(553, 581) && scene.flower() != nullptr) {
            scene.flower_sinks();
            scene.free_player();
        }
        if (scene.at(582)) {
            scene.flag(flag_tree_step) = 3;
            scene.end();
        }
    }

private:
    void start_music_fading(Game& game) {
        musicvol_ = 1;
        game.audio.fade_gain(game.music.stream, 0, music_let_go);
    }

    void let_music_die(Game& game) {
        musicvol_ = approach(musicvol_, 0, 0.005);
        game.audio.set_gain(game.music.stream, musicvol_);
        if (musicvol_ == 0) music_change(game, mus_nothing, Fade::cut);
    }

    static void ghost_drops(const Scene& scene) {
        scene.flag(flag_tree_step) = 2.5;
        scene.game.world.destroy_all<Textbox>();
        // Held again after the boxes are gone, because a text that ends frees him.
        scene.hold_player();
        // Without a flower no ghost is spawned, since its place is taken from the flower's own x.
        if (const auto* flower = scene.flower()) {
            scene.game.world.spawn<WispergaleOverworld>({flower->x, 190}, Haunting::fall_on_flower);
        }
    }

    static constexpr double music_let_go = 0.24;  // seconds

    double musicvol_ = 1;
};

void with_caretaker(Scene& scene) {
    // The counterpart of WithFlower for a game in which the flower no longer lives. It is closed
    // by a done flag of its own, not by the tree's step.
    if (flower_lives(scene.game) || scene.flag(flag_flowerless_tree_done) != 0) return;
    scene.hold_player();
    scene.count();
    if (scene.at(30)) scene.caretaker_faces(Facing::right);
    if (scene.at(45)) scene.say(42);
    if (scene.at(46)) scene.player_walks(path_dallow_tree);
    if (scene.at(180)) scene.caretaker_faces(Facing::up);
    if (scene.at(184)) scene.hold_camera();
    if (scene.at(244)) scene.say(42.1);
    // After a plain say the clock stays at 244 while the text is open, so frame() is asked;
    // at(244) holds only in the frame that opened it. The jump to 340 leaves out the wait between.
    if (scene.frame() == 244 && scene.text_shows_line(4)) {
        scene.game.world.spawn<WispergaleOverworld>({350, 140}, Haunting::take_fright);
        scene.jump_to(340);
    }
    if (scene.at(400)) scene.caretaker_faces(Facing::right);
    if (scene.at(415)) scene.player_faces(Facing::left);
    if (scene.at(430)) scene.say(42.3);
    if (scene.at(461)) {
        scene.caretaker_walks(path_velisa_8_01);
        scene.caretaker_faces(Facing::left);
    }
    if (scene.at(491)) scene.flag(flag_tree_step) = 2.9;
    // From 492 to 551 this makes 60 calls, or 120 in all.
    if (scene.frame() >= 492) scene.pan_camera({0, -2});  // against the tree's pan, to slow it
    if (scene.at(551)) {
        scene.flag(flag_tree_step) = 3;
        scene.flag(flag_flowerless_tree_done) = 1;
        scene.end();
    }
}

}  // namespace

SceneTable wick_tree_scenes() { return {{14, WithFlower()}, {30, with_caretaker}}; }

}  // namespace vexmoor
