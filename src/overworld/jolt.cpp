/*
 * Shakes the camera by one random push per shake, and separately wears the offset back towards
 * zero.
 */
#include "overworld/jolt.h"

namespace vexmoor {

void Jolt::step(Game& game) {
    CameraState& camera = game.camera;
    if (!camera.room_shake) return;
    if (shake_timer_ == 0) {
        push_.x = game.random.sign() * reach_;
        push_.y = game.random.one_in(2) ? game.random.sign() * reach_ : 0;
    }
    ++shake_timer_;
    // With a push of 4 and no decay between, the offset reads 4, 0, 0, 4, 4 over the five frames,
    // so the last push is left for decay_offset.
    if (shake_timer_ == 1 || shake_timer_ == 4) camera.cameraoffset = camera.cameraoffset + push_;
    if (shake_timer_ == 2) camera.cameraoffset = camera.cameraoffset - push_;
    if (shake_timer_ == 5) {
        shake_timer_ = 0;
        camera.room_shake = false;
    }
}

void decay_offset(CameraState& camera) {
    Point& offset = camera.cameraoffset;
    offset = {approach(offset.x, 0, 1), approach(offset.y, 0, 1)};
}

}  // namespace vexmoor
