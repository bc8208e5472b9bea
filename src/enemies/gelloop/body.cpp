/*
 * Animates Gelloop's body and the stench lines that rise from it. Each step picks the picture from
 * the enemy's state and lets the body swell or sag, while an alarm that sets itself again spawns
 * the stench. do_trick() puts on a passing animation, which animation_end() takes off.
 */
#include "enemies/gelloop/body.h"

#include "assets/sprites/gelloop.h"

namespace vexmoor {

namespace {
constexpr double breathing = 0.007;
constexpr int dead_frame = 2;
}  // namespace

GelloopBody::GelloopBody() {
    sprite = spr_GelloopBody;
    depth = -100;
}

void GelloopBody::create() {
    EnemyBody::create();
    smell_.set(random().integer(7, 18));
}

void GelloopBody::step() {
    enemy_shake();
    if (enemy().is_spareable()) sprite = spr_GelloopBodyPure;
    if (enemy().enemyshake || enemy().enemydeath) image_index = dead_frame;
    breathe();
}

void GelloopBody::breathe() {
    // next() comes first in the condition so that the rhythm runs on even while the breath is
    // held.
    const bool swells = breath_.next() > 0 && !holds_breath && !enemy().dust_rise_start;
    // While the breath is held, the sag shrinks from 0.007 to 0.001 a frame over 24 frames.
    yfall_ = holds_breath ? std::max(yfall_ - 0.00025, 0.001) : breathing;
    image_yscale = std::clamp(image_yscale + (swells ? breathing : -yfall_), 1.0, 1.2);
}

void GelloopBody::smell() {
    // The alarm is set only in create() and below, so this return ends the stench for good.
    if (enemy().is_spareable()) return;
    world().spawn<GelloopStenchlines>({x + random().integer(-80, 60), y - 60});
    smell_.set(random().integer(7, 18));
}

void GelloopBody::do_trick() {
    sprite = spr_GelloopBodyAnimation;
    image_index = 0;
    image_speed = 0.9;
}

void GelloopBody::animation_end() {
    if (sprite == spr_GelloopBodyAnimation) sprite = spr_GelloopBody;
}

// With its picture's height, this keeps its base still while it swells.
void GelloopBody::draw(Canvas& canvas) {
    const double height = sheet().size.height * image_yscale;
    draw_at(canvas, {x, (y - 129 + board_top() - 2 * height) * (image_yscale + 0.15)});
}

GelloopStenchlines::GelloopStenchlines() {
    sprite = spr_GelloopStenchlines;
    depth = -100;
    image_xscale = image_yscale = 2;
    image_alpha = 0;
}

void GelloopStenchlines::step() {
    motion.set_velocity({motion.hspeed() + 0.2 * curl_.next(), -4});
    // It is opaque after 30 frames; 30.0 keeps the division from being done in integers.
    image_alpha = ++age_ / 30.0;
    if (age_ == 90) destroy();
}

}  // namespace vexmoor
