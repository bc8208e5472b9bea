// The corridor that the ghost has sewn into a loop: the passes, his entrance and his exit. The
// count of passes is also the room's darkness, so these scenes dim the room by raising it.

#include "area/figures/wispergale.h"
#include "area/lighting/lamps.h"
#include "area/rooms/looping_corridor.h"
#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "assets/sounds.h"

namespace vexmoor {

namespace {

// The flower has come up after a pass, or the scene that waited for that is under way.
bool flower_is_ready(const Scene& scene) {
    // The frame test matters because a scene may sink the flower itself: flower_has_doubts does so
    // at 3 and raises it again at 63, and would stand still in between if a standing flower were
    // needed throughout.
    return scene.frame() > 1 || (scene.flower() != nullptr && scene.flower()->standing());
}

void ghost_battle(const Scene& scene) {
    // The scenes have raised the count to darken the room. It goes back to 6 here, so that the
    // room's set-up after the battle adds the usual darkness for it.
    scene.flag(flag_doorway_passes) = passes_to_ghost;
    scene.cut_to_battle(BattleSet::wispergale);
}

void flower_has_doubts(Scene& scene) {
    if (scene.flag(flag_doorway_passes) != passes_to_doubt || !flower_is_ready(scene)) return;
    // His half of the corridor decides both where the flower comes up again and which way he is
    // turned.
    const bool at_left_end = scene.player.x < 240;
    scene.hold_player();
    scene.count();
    if (scene.say_at(1, 22)) scene.player_faces(Facing::up);
    if (scene.at(3)) scene.flower_sinks();
    if (scene.at(63)) raise_flower(scene.game, {at_left_end ? 110.0 : 370.0, 110}).pointer = 38;
    if (scene.at(77)) scene.player_faces(at_left_end ? Facing::right : Facing::left);
    if (scene.at(88)) {
        scene.say(22.1);
        scene.jump_to(0);
        // Ends third_pass, which needs 0, and lets house_lights_go_down take over.
        scene.flag(flag_ghost_step) = 1;
    }
}

void ghost_comes_unannounced(Scene& scene) {
    // Not an equality, because the scene itself raises the count: from frame 15 on it goes 3, 3.5,
    // 4.
    if (scene.flag(flag_doorway_passes) < passes_to_doubt) return;
    scene.hold_player();
    scene.count();
    if (scene.frame() >= 15) scene.flag(flag_doorway_passes) += 0.5;
    if (scene.at(20)) scene.music(mus_nothing);
    if (scene.at(60)) {
        // On the way back from the battle, 2 is what curtain_call waits for.
        scene.flag(flag_ghost_step) = 2;
        ghost_battle(scene);
    }
}

void third_pass(Scene& scene) {
    if (scene.flag(flag_ghost_step) != 0 || scene.game.overworld.cutscene) return;
    (flower_lives(scene.game) ? flower_has_doubts : ghost_comes_unannounced)(scene);
}

void deepen_darkness(const Scene& scene, double bound) {
    double& darkness = scene.flag(flag_doorway_passes);
    // The growth feeds on itself: 6 gains 0.03 + 0.1 and becomes 6.13, and the next gain is
    // larger, until the bound stops it.
    darkness = std::min(darkness + 0.03 + darkness / 60, bound);
}

void dim_lamps(const Scene& scene, double by) {
    if (scene.text_open()) return;
    for (LightEmitter* lamp : scene.game.world.all<LightEmitter>()) lamp->lightstrength -= by;
}

void house_lights_go_down(Scene& scene) {
    if (!flower_lives(scene.game) || scene.flag(flag_ghost_step) != 1) return;
    if (scene.flag(flag_doorway_passes) < passes_to_ghost || scene.game.overworld.cutscene) return;
    if (!flower_is_ready(scene)) return;
    scene.hold_player();
    scene.count();
    scene.say_at(1, 22.2);
    if (scene.during(23, 53)) deepen_darkness(scene, 10);
    if (scene.frame() >= 25) dim_lamps(scene, 0.005);
    if (scene.at(93)) {
        scene.say_scripted(22.3);
        scene.jump_to(94);
    }
    if (scene.at(95)) scene.music(mus_nothing);
    if (scene.during(95, 152)) deepen_darkness(scene, 30);
    // This comes on top of the dimming above, so from here each lamp loses 0.015 a step.
    if (scene.frame() >= 97) dim_lamps(scene, 0.01);
    scene.say_at(153, 22.4);
    if (scene.at(200)) ghost_battle(scene);
}

// He backs away bowing, into a lamp, springs off it, and goes up like smoke.
void steer_ghost(const Scene& scene, WispergaleOverworld& ghost) {
    const auto ease_to = [&](double hspeed, double step) {
        ghost.motion.set_hspeed(approach(ghost.motion.hspeed(), hspeed, step));
    };
    // Halting comes first, so an open text overrides the backward drift. That drift takes four
    // steps to build from 0 to -1.
    if (scene.text_open() || scene.during(88, 97)) {
        ease_to(0, 0.5);
    } else if (scene.during(32, 87)) {
        ease_to(-1, 0.25);
    }
    if (scene.during(109, 115)) ease_to(8, 1);
    if (scene.frame() >= 118) ease_to(0, 1);
    if (scene.frame() >= 164) {
        // From full opacity this takes 50 steps; curtain_call waits for the 0.
        ghost.image_alpha = approach(ghost.image_alpha, 0, 0.02);
        ghost.motion.set_vspeed(approach(ghost.motion.vspeed(), -3, 0.2));
    }
}

void corridor_is_open(const Scene& scene) {
    // 3 ends curtain_call. With a living flower it also lets infirmary_first block the way, until
    // the_empty_bag writes 4.
    scene.flag(flag_ghost_step) = 3;
    scene.free_player();
    scene.music(mus_Temples);
}

void flower_takes_stock(Scene& scene) {
    if (scene.say_at(185, scene.flag(flag_ghost_taunted) == 0 ? 29 : 29.1)) {
        scene.player_faces(Facing::right);
    }
    if (scene.at(196)) scene.flower_faces(Facing::down);
    scene.say_at(206, 29.2);
    if (scene.at(208)) scene.flower_sinks();
    if (scene.at(238)) {
        SpriggOverworld& flower = raise_flower(scene.game, {370, 150});
        flower.customsprite = true;
        flower.pointer = 39;
    }
    scene.say_at(262, 29.3);
    if (scene.at(264)) corridor_is_open(scene);
}

void curtain_call(Scene& scene) {
    if (scene.flag(flag_ghost_step) != 2) return;
    World& world = scene.game.world;
    scene.hold_player();
    scene.count();
    if (scene.at(1)) {
        scene.player_faces(Facing::left);
        scene.flower_faces(Facing::left);
        world.spawn<WispergaleOverworld>(scene.player.position() - Point{40, 0}, Haunting::steered);
        scene.jump_to(2);
    }
    // He was spawned at frame 1 above, so a missing ghost means that he has already gone.
    auto* ghost = world.find<WispergaleOverworld>();
    if (ghost == nullptr) {
        flower_takes_stock(scene);
        return;
    }
    steer_ghost(scene, *ghost);
    scene.say_at(30, 23);
    scene.say_at(60, 23.1);
    if (scene.at(92)) scene.play(snd_WisperFleshBurn);
    scene.say_at(162, 23.2);
    // The clock is held at 164 while he fades, however long that takes. With a living flower it
    // then leaps to 175, ten frames before the flower's first line at 185.
    if (scene.frame() > 164) scene.jump_to(164);
    if (ghost->image_alpha > 0) return;
    ghost->destroy();
    flower_lives(scene.game) ? scene.jump_to(175) : corridor_is_open(scene);
}

void infirmary_first(Scene& scene) {
    if (scene.flag(flag_ghost_step) == 3 && flower_lives(scene.game)) {
        scene.block(29.4, Facing::left);
    }
}

}  // namespace

SceneTable corridor_scenes() {
    return {
        {15, third_pass}, {16, house_lights_go_down}, {17, curtain_call}, {17.1, infirmary_first}};
}

}  // namespace vexmoor
