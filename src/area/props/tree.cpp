/*
 * Draws the layers of a tree and, in rm_ruins08, moves the camera along it. The trunk's step acts
 * only while the camera is manual, and reads flag_tree_step to choose between rising and coming
 * down. The front layer holds the player through its own step, while an alarm that keeps re-arming
 * itself decides when it moves in front of everything.
 */
#include "area/props/tree.h"

#include "area/figures/wispergale.h"
#include "assets/sprites/props.h"
#include "core/roles.h"
#include "overworld/camera.h"

namespace vexmoor {

namespace {

constexpr double over_everything = -99999;
constexpr double pan_speed = 5;
constexpr double pan_height = 100;
constexpr int cover_check_frames = 30;

}  // namespace

OverworldTreeBack::OverworldTreeBack() {
    sprite = spr_OverworldTreeBack;
    depth = over_everything;
}

OverworldTreeMiddle::OverworldTreeMiddle() { sprite = spr_OverworldTreeMiddle; }

void OverworldTreeMiddle::step() {
    CameraType& cameratype = game().camera.cameratype;
    if (game().room() != rm_ruins08 || cameratype != CameraType::manual) return;
    auto* camera = world().find<Camera>();
    const auto* player = world().find<Avatar>();
    if (camera == nullptr || player == nullptr || ghost_has_camera()) return;

    const double stage = flag(flag_tree_step);
    const bool coming_down = stage == 2.5 || stage == 2.9;
    // For a player at y 300 the rise ends with the camera somewhere above 195 and at most 200,
    // since the last step of 5 may pass the limit.
    if (!coming_down && camera->y > player->y - pan_height) camera->y -= pan_speed;
    if (stage >= 2.5) camera->y += pan_speed;
    // cameratype is a reference into the game's camera, so this also ends the pan: the next step
    // returns at the guard.
    if (coming_down && camera->y >= player->y) cameratype = CameraType::follow;
}

bool OverworldTreeMiddle::ghost_has_camera() const {
    const auto falls = [](const WispergaleOverworld& ghost) {
        return ghost.choose_step == Haunting::fall_on_flower;
    };
    return world().find_if<WispergaleOverworld>(falls) != nullptr;
}

void OverworldTreeMiddle_Front::create() {
    sprite = spr_OverworldTreeMiddle_Front;
    depth = -999;
    check_cover_.set(cover_check_frames);
}

void OverworldTreeMiddle_Front::step() {
    const bool with_flower = flag(flag_flower_alive) == 1;
    // A different entry releases the player depending on whether flag_flower_alive is 1; either
    // way he is frozen again each step while it stands at 0.
    if (flag(with_flower ? flag_tree_step : flag_flowerless_tree_done) == 0) freeze_player(game());
}

void OverworldTreeMiddle_Front::check_cover() {
    if (flag(flag_tree_step) == 3 || flag(flag_flower_alive) == 0) depth = over_everything;
    // The check has to set its own alarm again, or it would run only once.
    check_cover_.set(cover_check_frames);
}

}  // namespace vexmoor
