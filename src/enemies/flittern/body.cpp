/*
 * Animates Flittern's body and the scene in which it loses its wings. FlitternBody is in one state
 * at a time: it flies until FlitternFallHandler stops it, then falls and hops on the handler's
 * cues, while landing is its own doing. The handler keeps only a handle and checks it each frame,
 * so it does nothing once the body is gone.
 */
#include "enemies/flittern/body.h"

#include "assets/sprites/flittern.h"

namespace vexmoor {

namespace {
constexpr double flying_height = 140;
}

FlitternBody::FlitternBody() {
    sprite = spr_FlitternBody;
    depth = -99;
    image_speed = 0.1;
}

void FlitternBody::step() {
    enemy_shake();
    if (state_ == State::flying) bob();
    if (state_ == State::falling) fall();
    if (state_ == State::hopping) motion.set_vspeed(y < y_loc_ ? motion.vspeed() + 1 : 0);

    // Until it is spareable the picture is chosen afresh each frame, so one set from outside lasts
    // only after that.
    if (!enemy().is_spareable()) {
        sprite = enemy().enemyshake || enemy().enemydeath ? spr_FlitternBodyHurt : spr_FlitternBody;
    } else if (battle().turn.action == Action::strike) {
        sprite = spr_FlitternBodyPureScared;
    }
}

// y is worked out from the offset each frame, between 125 and 145, so a y set elsewhere does not
// last while it flies.
void FlitternBody::bob() {
    const int way = toggle_.next();
    if (!enemy().dust_rise_start) offset_y_ = std::clamp(offset_y_ + way, -15, 5);
    y = flying_height + offset_y_;
}

void FlitternBody::fall() {
    for (int substep = 0; substep < 4 && !lands(); ++substep) {
        if (motion.vspeed() >= 2) sprite = spr_FlitternBodyPureFalling;
        image_angle = std::clamp(image_angle + 0.25 - 0.075 * motion.hspeed(), 0.0, 90.0);
        motion.set_velocity({motion.hspeed() - 0.5375, 1.05 * motion.vspeed() + 0.025});
    }
}

bool FlitternBody::lands() {
    // A vertical speed of 0 means that the fall has not begun, not that it has landed.
    if (y < board_top() - 55 || motion.vspeed() == 0) return false;
    motion.stop();
    state_ = State::still;
    image_angle = 0;
    sprite = spr_FlitternBodyPureFallen;
    return true;
}

void FlitternBody::hop() {
    state_ = State::hopping;
    sprite = spr_FlitternBodyPureFallenAfter;
    // y-- leaves it one pixel above its ground; otherwise step() would take it as landed and clear
    // the upward speed at once.
    y_loc_ = y--;
    motion.set_vspeed(-4);
}

// In the air it moves against the camera's jolts.
void FlitternBody::draw(Canvas& canvas) {
    draw_at(canvas, position() - (state_ == State::flying ? game().camera.cameraoffset : Point{}));
}

void FlitternFallHandler::create() {
    if (FlitternBody* body = body_.get()) body->stop_bobbing();
}

void FlitternFallHandler::begin_step() {
    FlitternBody* body = body_.get();
    if (body == nullptr) return;
    if (body->frame() == 0) body->image_speed = 0;
    ++age_;
    if (age_ == 30) {
        world().spawn<FlitternLeftWing>(body->position());
        world().spawn<FlitternRightWing>(body->position());
        body->sprite = spr_FlitternBodyPureWinglessNormal;
    }
    if (age_ == 40) body->start_fall();
    if (age_ == 140) {
        body->hop();
        destroy();
    }
}

LooseWing::LooseWing(Sprite picture, int side, Point shift) : side_(side), shift_(shift) {
    sprite = picture;
    depth = -30;
    motion.set_vspeed(-3);
}

// At 0.7 a frame the starting speed of -3 turns downward in the fifth step, and the wing has faded
// out after 25.
void LooseWing::step() {
    motion.set_velocity({motion.hspeed() + side_ * 0.175, motion.vspeed() + 0.7});
    image_angle -= side_ * 2 + motion.hspeed() / 1.5;
    image_alpha -= 0.04;
    if (outside_room()) destroy();
}

FlitternLeftWing::FlitternLeftWing() : LooseWing(spr_FlitternPureLeftWing, -1, {-58, -30}) {}

FlitternRightWing::FlitternRightWing() : LooseWing(spr_FlitternPureRightWing, 1, {53, -36}) {}

}  // namespace vexmoor
