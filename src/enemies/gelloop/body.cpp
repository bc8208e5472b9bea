#include "enemies/gelloop/body.h"

#include "assets/sprites/gelloop.h"
#include "platform/sprite_sheet.h"

namespace vexmoor {

namespace {
constexpr int dead_frame = 2;
}

GelloopBody::GelloopBody() {
    sprite = spr_GelloopBody;
    depth = -100;
}

void GelloopBody::create() {
    EnemyBody::create();
    turn_breath_.set(30);
    stench_.set(random().integer(7, 18));
}

void GelloopBody::step() {
    enemy_shake();
    if (enemy().is_spareable()) sprite = spr_GelloopBodyPure;
    if (enemy().enemydeath) image_index = dead_frame;
    breathe();
}

void GelloopBody::breathe() {
    holds_breath_ = holds_breath_ && battle().turn.attackstart;
    if (holds_breath_) swelling_ = false;
    yfall_ = holds_breath_ ? approach(yfall_, 0.001, 0.00025) : breath_speed;
    const double change = swelling_ && !enemy().dust_rise_start ? breath_speed : -yfall_;
    image_yscale = std::clamp(image_yscale + change, 1.0, 1.2);
}

void GelloopBody::turn_breath() {
    swelling_ = !swelling_;
    turn_breath_.set(20);
}

void GelloopBody::reek() {
    if (enemy().is_spareable()) return;
    world().spawn<GelloopStenchlines>({x + random().integer(-80, 60), y - 60});
    stench_.set(random().integer(7, 18));
}

void GelloopBody::lie_down() {
    sprite = spr_GelloopBodyAnimation;
    image_speed = 0.9;
}

void GelloopBody::animation_end() {
    if (sprite == spr_GelloopBodyAnimation) sprite = spr_GelloopBody;
}

// The row makes up for the stretch, so that its skirt stays on the floor.
void GelloopBody::draw(Canvas& canvas) {
    const double height = sheet().size.height * image_yscale;
    draw_at(canvas, {x, (y - 129 + board_top() - 2 * height) * (image_yscale + 0.15)});
}

GelloopStenchlines::GelloopStenchlines() {
    sprite = spr_GelloopStenchlines;
    image_alpha = 0;
    image_xscale = 2;
    image_yscale = 2;
    depth = -100;
}

void GelloopStenchlines::step() {
    image_alpha = approach(image_alpha, 1, 1.0 / 30);
    motion.set_velocity({motion.hspeed() + 0.2 * sway_.next(), -4});
}

}  // namespace vexmoor
