#include "enemies/flittern/body.h"

#include "assets/sprites/flittern.h"

namespace vexmoor {

namespace {
constexpr int bob_frames = 20;
}

FlitternBody::FlitternBody() {
    sprite = spr_FlitternBody;
    image_speed = 0.1;
    depth = -99;
}

void FlitternBody::create() {
    EnemyBody::create();
    hover_row_ = y;
    y += offset_y_;
    toggle_.set(bob_frames);
}

void FlitternBody::step() {
    enemy_shake();
    if (!enemy().is_spareable()) {
        const bool is_hurt = enemy().enemyshake || enemy().enemydeath;
        sprite = is_hurt ? spr_FlitternBodyHurt : spr_FlitternBody;
    }
    if (!stop_move_ && !enemy().dust_rise_start) bob();
    if (falling_) fall();
    if (y_loc_) motion.set_vspeed(y < *y_loc_ ? motion.vspeed() + 1 : 0);
}

void FlitternBody::draw(Canvas& canvas) {
    draw_at(canvas, stop_move_ ? position() : position() - game().camera.cameraoffset);
}

void FlitternBody::bob() {
    offset_y_ = std::clamp(offset_y_ + bob_speed_, -15.0, 5.0);
    y = hover_row_ + offset_y_;
}

void FlitternBody::turn_bob() {
    const bool is_untying_wings = battle().turn.attackchoice == scripted_turn;
    if (is_untying_wings) {
        image_index = 0;
        image_speed = 0;
        return;
    }
    bob_speed_ = -bob_speed_;
    toggle_.set(bob_frames);
}

// Its x is put back in every step, so the sideways speed shows as a lean and not as a drift.
void FlitternBody::fall() {
    if (y >= board_top() - 55) {
        motion.stop();
        falling_ = false;
        image_angle = 0;
        sprite = spr_FlitternBodyPureFallen;
        return;
    }
    Point speed{motion.hspeed(), motion.vspeed()};
    for (int substep = 0; substep < 4; ++substep) {
        if (speed.y >= 2) sprite = spr_FlitternBodyPureFalling;
        image_angle = std::min(image_angle + 0.25 - 0.075 * speed.x, 90.0);
        speed = speed + Point{-0.5375, 0.025 + speed.y / 20};
    }
    motion.set_velocity(speed);
}

void FlitternBody::hop() {
    y_loc_ = y;
    y -= 1;
    motion.set_vspeed(-4);
}

}  // namespace vexmoor
