#include "enemies/gelloop/attacks.h"

#include "assets/sprites/gelloop.h"

namespace vexmoor {

namespace {
constexpr int rest_frame = 8;
constexpr double leap_speed = 10;
}  // namespace

GelloopAttack01::GelloopAttack01(Facing first_sway)
    : Bullet(spr_GelloopAttack01, {.damage = 13, .destroy_self = true}),
      sway_(15, 30, first_sway == Facing::right ? 1 : -1) {
    image_speed = 0.2;
}

void GelloopAttack01::fly() {
    motion.set_velocity({std::clamp(motion.hspeed() + 0.6 * sway_.next(), -6.0, 6.0), 3});
}

void GelloopBattleDrawHandler::draw(Canvas& canvas) {
    const Turn& turn = battle().turn;
    if (!turn.attackstart || turn.attackchoice != gelloop_blob_pairs) return;
    const auto [left, top, right, bottom] = battle().board.edges;
    canvas.rectangle({left, top - 40}, {right, top}, colors::black);
    canvas.rectangle({left, bottom}, {right, screen_size.height}, colors::black);
}

GelloopAttack03::GelloopAttack03() : Bullet(spr_GelloopAttack03, {.damage = 12}) {
    image_index = rest_frame;
}

void GelloopAttack03::create() {
    floor_ = y;
    jump_.set(15);
}

void GelloopAttack03::jump() {
    phase_ = Phase::launched;
    image_index = rest_frame + 1;
    image_speed = 0.5;
    motion.set_velocity({2, -leap_speed});
    gravity_.set(6);
}

// Gravity is a hair under ten ninths, and both the rhythm of the leaps and the places where they
// end hang on that hair: no comparison here may have a tolerance.
void GelloopAttack03::fly() {
    if (phase_ == Phase::arcing) arc();
    if (phase_ == Phase::dropping && y >= floor_) land();
}

void GelloopAttack03::arc() {
    motion.set_vspeed(std::min(motion.vspeed() + 1.111111111, leap_speed));
    if (motion.vspeed() < leap_speed) return;
    phase_ = Phase::dropping;
    jump_.set(45);
}

void GelloopAttack03::land() {
    phase_ = Phase::resting;
    motion.stop();
    image_index = rest_frame;
    image_speed = 0;
    for (int i = 0; i < 5; ++i) world().spawn<GelloopAttack03_BounceEffect>(position());
}

void GelloopAttack03_BounceEffect::create() {
    const int side = random().sign();
    motion.set_hspeed(side * random().integer(2, 5));
    motion.set_vspeed(-random().integer(3, 6));
}

void GelloopAttack03_BounceEffect::fly() {
    constexpr double margin = 10;
    motion.set_vspeed(motion.vspeed() + 1);
    const auto [left, top, right, bottom] = board();
    const Box inside{left + margin, top + margin, right - margin, bottom - margin};
    if (!inside.contains(position())) destroy();
}

void GelloopAttack03_BounceEffect::draw(Canvas& canvas) {
    canvas.rectangle(position(), position() + Point{1, 1}, bullet_red);
}

}  // namespace vexmoor
