// The flower sees the player through the plates and sends him to the dummy; then comes his first
// real battle, and what the flower makes of it.

#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "area/scenes/trigger_activate.h"

namespace vexmoor {

namespace {

// Three scenes bring the flower up here, so it is met again in the same spot.
constexpr Point beside_dummy{540, 110};

// The flower sinks by itself afterwards, and moves the step on to 3.1.
void plates_solved(Scene& scene) {
    double& step = scene.flag(flag_ruins02_step);
    if (scene.flag(flag_ruins02_plates) != 6 || (step != 1 && step != 1.1 && step != 2)) return;
    // Until the flower stands, flower_rises gives null. Step 2 marks the wait and still passes the
    // guard, so the call is made again in each frame until there is a standing flower to speak.
    if (scene.flower() == nullptr) step = 2;
    if (scene.flower_rises({490, 120}) == nullptr) return;
    step = 3;
    scene.say(9);
    scene.area.destroy();
}

void sign(Scene& scene) {
    if (!scene.confirmed() || scene.player.dir != Facing::up) return;
    double& step = scene.flag(flag_ruins02_step);
    // Settled before the step changes below. Only a reading at step 1 gives text 10; it leaves
    // 1.1, so the next reading gives text 6.
    const bool flower_reads_too = flower_lives(scene.game) && step == 1;
    scene.say(flower_reads_too ? 10 : 6);
    if (!flower_reads_too) return;
    step = 1.1;
    if (auto* flower = scene.flower()) flower->pointer = 10.1;
}

void meet_the_dummy(Scene& scene) {
    if (scene.flag(flag_ruins02_step) != 3.1 || !flower_lives(scene.game)) return;
    SpriggOverworld* flower = scene.flower_rises(beside_dummy);
    if (flower == nullptr) return;
    scene.say(11);
    scene.flag(flag_ruins02_step) = 4;
    flower->pointer = 11.1;
    scene.area.destroy();
}

template <Facing back>
void dummy_first(Scene& scene) {
    if (scene.flag(flag_ruins02_step) == 4 && flower_lives(scene.game)) scene.block(13, back);
}

void verdict_on_the_blow(Scene& scene) {
    constexpr int done = 100;
    double& rating = scene.flag(flag_dummy_rating);
    if (!flower_lives(scene.game) || rating == -1 || rating == done) return;
    scene.hold_player();
    if (scene.flower_rises(beside_dummy) == nullptr) return;
    // The clock starts only once the flower stands, so the frames below do not depend on how long
    // it took to rise.
    scene.count();
    if (rating == 0) {
        if (scene.at(1)) scene.say(12.6);
        if (scene.at(2)) scene.flower_faces(Facing::right);
        if (scene.at(31)) {
            scene.say(12.65);
            scene.flower_faces(Facing::down);
        }
    } else if (scene.at(1)) {
        scene.say(rating == 1 ? 12.7 : 12.8);
    }
    // A rating of 0 gets two texts and ends at frame 32; the others get one at frame 1 and end at
    // 2, the first frame after it closes.
    if (!scene.at(rating == 0 ? 32 : 2)) return;
    scene.flower_sinks();
    scene.free_player();
    // Written last, because the choices above read this same entry.
    rating = done;
}

void dummy_left_unhurt(Scene& scene) {
    double& step = scene.flag(flag_ruins02_step);
    if (step != 5 && step != 6) return;
    if (flower_lives(scene.game)) {
        // Spawned outright, as the area is gone after this frame and flower_rises would need later
        // ones.
        if (scene.flower() == nullptr) scene.game.world.spawn<SpriggOverworld>(beside_dummy);
        scene.say(step == 5 ? 12 : 12.5);
    }
    step += 5;
    scene.area.destroy();
}

void toad_ambush(Scene& scene) {
    if (scene.flag(flag_first_battle) == 0) scene.ambush(BattleSet::hopscot);
}

void how_did_it_go(Scene& scene) {
    double& outcome = scene.flag(flag_first_battle);
    if (outcome >= 5 || !flower_lives(scene.game)) return;
    if (outcome == 0) outcome = -1;
    if (scene.flower_rises({90, 110}) == nullptr) return;
    if (outcome == -1) scene.say(18);
    if (outcome == 1) scene.say(18.1);
    if (outcome == -2) scene.say(18.2);
    // -2, -1 and 1 become 8, 9 and 11. All are above 5, so the guard ends the scene.
    outcome += 10;
}

}  // namespace

SceneTable practice_ward_scenes() {
    return {
        {4, plates_solved},
        {5, sign},
        {6, meet_the_dummy},
        {8, dummy_first<Facing::left>},
        {8.1, dummy_first<Facing::right>},
        {28, verdict_on_the_blow},
        {9, dummy_left_unhurt},
        {11, toad_ambush},
        {12, how_did_it_go},
    };
}

}  // namespace vexmoor
