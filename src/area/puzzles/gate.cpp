/*
 * Runs the gate and the vine that pulls its lever. A pull starts the animation; at its end the
 * lever is held, the gate is shown open and an alarm is set, and that alarm starts the lowering
 * animation. When that ends, the player is freed and the camera follows him again. The gate's
 * solidity depends on its room and flag_gate alone, not on the vine's progress.
 */
#include "area/puzzles/gate.h"

#include "area/figures/sprigg.h"
#include "assets/sounds.h"
#include "assets/sprites/puzzles.h"
#include "core/roles.h"
#include "overworld/camera.h"

namespace vexmoor {

namespace {

constexpr int pulled_frame = 14;
constexpr int lowered_frame = 9;
constexpr double pan_speed = 5;
constexpr double pan_height = 80;

}  // namespace

void OverworldTempleGate::create() {
    sprite = spr_OverworldTempleGate;
    if (unlocked()) show_open();
}

void OverworldTempleGate::step() {
    solid = !unlocked();
    // With the flower alive the picture is left alone here, so the doors may still look shut
    // although they no longer block.
    if (flag(flag_flower_alive) == 0) image_index = solid ? 0 : 1;
}

void SpriggVineGateRoom::create() {
    depth = -100;
    sprite = spr_SpriggVinesSwitchPull;
    if (flag(flag_gate) == gate_open) rest_lowered();
}

void SpriggVineGateRoom::step() {
    // image_speed is 0 both at rest and during the hold, so the freeze is renewed only while an
    // animation runs.
    if (image_speed != 0) freeze_player(game());
    steer_camera();
}

void SpriggVineGateRoom::animation_end() {
    // Both animations end here, and the sprite tells which one it was.
    if (reaching_up()) {
        hold_lever();
        return;
    }
    rest_lowered();
    free_player(game());
    sink_flowers(game());
    game().camera.cameratype = CameraType::follow;
}

bool SpriggVineGateRoom::reaching_up() const { return sprite == spr_SpriggVinesSwitchPull; }

// A following camera puts itself back on the player, so this shows only once a scene has let it go.
void SpriggVineGateRoom::steer_camera() const {
    auto* camera = world().find<Camera>();
    const auto* player = world().find<Avatar>();
    if (camera == nullptr || player == nullptr) return;
    if (reaching_up()) {
        if (camera->y > player->y - pan_height) camera->y -= pan_speed;
        return;
    }
    if (camera->y < player->y) camera->y += pan_speed;
    // From y 198 with the player at 200, one step gives 203 and the camera is handed back. Landing
    // exactly on 200 does not count as past him; animation_end then hands it over.
    if (camera->y > player->y) game().camera.cameratype = CameraType::follow;
}

void SpriggVineGateRoom::hold_lever() {
    image_speed = 0;
    image_index = pulled_frame;
    if (auto* gate = world().find<OverworldTempleGate>()) gate->show_open();
    play(snd_Noise);
    let_go_.set(30);
}

void SpriggVineGateRoom::let_go() {
    sprite = spr_SpriggVineSwitchLower;
    image_speed = 0.6;
}

void SpriggVineGateRoom::rest_lowered() {
    sprite = spr_SpriggVineSwitchLower;
    image_speed = 0;
    image_index = lowered_frame;
}

}  // namespace vexmoor
