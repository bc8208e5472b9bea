/*
 * Centres the view once the step's movement is done: it follows or chases the player, keeps within
 * the room, then adds the shake offset last, so a jolt shows even at the room's edge.
 */
#include "overworld/camera.h"

#include "core/roles.h"

namespace vexmoor {

namespace {

// A view 320 wide in a room of 600 keeps the centre between 160 and 440. In a room smaller than
// the view, the lower bound wins.
double kept_inside(double centre, int view, int room) {
    return std::max(view / 2.0, std::min(centre, room - view / 2.0));
}

}  // namespace

void Camera::create() {
    if (const auto* player = world().find<Avatar>()) move_to(player->position());
    game().camera.cameraoffset = {};
    game().camera.room_shake = false;
}

void Camera::end_step() {
    CameraState& state = game().camera;
    View& view = world().view;
    const auto* player = world().find<Avatar>();
    if (player != nullptr) {
        if (state.cameratype == CameraType::follow) move_to(player->position());
        if (state.cameratype == CameraType::chase) move_towards(player->position(), 25);
        x = kept_inside(x, view.size.width, world().room_size().width);
        y = kept_inside(y, view.size.height, world().room_size().height);
    }
    move_to(position() + state.cameraoffset);
    view.centre_on(position());
    if (player != nullptr) decay_offset(state);
}

}  // namespace vexmoor
