/*
 * Plays the scene in which Flittern sheds its wings, timed by a frame count. FlitternFallHandler
 * finds the body in the world, stops its bobbing and then cues it, while each wing places itself
 * and flies off alone. With no body to hold, the handler does nothing.
 */
#include "enemies/flittern/fall.h"

#include "assets/sprites/flittern.h"
#include "enemies/flittern/body.h"
#include "platform/sprite_sheet.h"

namespace vexmoor {

void FlitternFallHandler::create() {
    auto* body = world().find<FlitternBody>();
    if (body == nullptr) return;
    body_ = *body;
    body->stop_bobbing();
}

void FlitternFallHandler::begin_step() {
    FlitternBody* body = body_.get();
    if (body == nullptr) return;
    if (body->frame() == 0) body->image_speed = 0;
    ++age_;
    // The cues are exact matches on a count that rises by one, so each comes once.
    if (age_ == 30) {
        world().spawn<FlitternLeftWing>(body->position());
        world().spawn<FlitternRightWing>(body->position());
        body->sprite = spr_FlitternBodyPureWinglessNormal;
    }
    if (age_ == 40) body->start_fall();
    if (age_ == 140) {
        body->sprite = spr_FlitternBodyPureFallenAfter;
        body->hop();
    }
}

FlitternWing::FlitternWing(Sprite picture, int side, Point shoulder)
    : side_(side), shoulder_(shoulder) {
    sprite = picture;
    depth = -30;
}

void FlitternWing::create() {
    // For the left wing, with its shoulder at {27, 31}, this is origin.x - 27 to the left and
    // origin.y - 31 up. sheet() relies on the sprite set in the constructor.
    x += side_ * (sheet().origin.x - shoulder_.x);
    y += shoulder_.y - sheet().origin.y;
    motion.set_vspeed(-3);
}

void FlitternWing::step() {
    motion.set_velocity({motion.hspeed() + side_ * 0.175, motion.vspeed() + 0.7});
    image_angle -= side_ * 2 + motion.hspeed() / 1.5;
    image_alpha = approach(image_alpha, 0, 0.04);
    if (outside_room()) destroy();
}

FlitternLeftWing::FlitternLeftWing() : FlitternWing(spr_FlitternPureLeftWing, -1, {27, 31}) {}

FlitternRightWing::FlitternRightWing() : FlitternWing(spr_FlitternPureRightWing, 1, {32, 25}) {}

}  // namespace vexmoor
