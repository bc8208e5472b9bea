/*
 * Swings the camera's y by a whole-number speed of at most 2, whose push reverses every two
 * frames.
 */
#include "area/lighting/camera_shake.h"

#include "overworld/camera.h"

namespace vexmoor {

void CameraShake::turn() {
    pushes_up_ = !pushes_up_;
    turn_.set(2);
}

void CameraShake::step() {
    cam_speed_ = std::clamp(cam_speed_, -1, 1) + (pushes_up_ ? -1 : 1);
    if (auto* camera = world().find<Camera>()) camera->y += cam_speed_;
}

}  // namespace vexmoor
