/*
 * Moves Gelloop's falling blobs, its jumping blob and the drops that this one splashes, and covers
 * the strips above and below the board. The jumper goes round a cycle: one alarm throws it,
 * another starts its gravity, and fly() takes it through the drop to the splash, setting the alarm
 * for the next jump on the way.
 */
#include "enemies/gelloop/attacks.h"

#include "assets/sprites/gelloop.h"

namespace vexmoor {

namespace {
constexpr int resting_frame = 8;
constexpr double top_speed = 10;
}  // namespace

GelloopAttack01::GelloopAttack01(int side)
    : Bullet(spr_GelloopAttack01, {.damage = 13, .destroy_self = true}), sway_(15, 30, side) {
    image_speed = 0.2;
}

void GelloopAttack01::fly() {
    // The side given to the sway sets the two of a pair drifting opposite ways, at no more than 6
    // pixels a frame.
    motion.set_velocity({std::clamp(motion.hspeed() + 0.6 * sway_.next(), -6.0, 6.0), 3});
}

void GelloopBattleDrawHandler::draw(Canvas& canvas) {
    const Turn& turn = battle().turn;
    if (!turn.attackstart || turn.attackchoice != GelloopAttack01::pattern) return;
    const auto [left, top, right, bottom] = battle().board.edges;
    canvas.rectangle({left, top - 40}, {right, top}, colors::black);
    canvas.rectangle({left, bottom}, {right, screen_size.height}, colors::black);
}

GelloopAttack03::GelloopAttack03() : Bullet(spr_GelloopAttack03, {.damage = 12}) {
    image_index = resting_frame;
}

void GelloopAttack03::jump() {
    flight_ = Flight::thrown;
    ++image_index;
    image_speed = 0.5;
    motion.set_velocity({2, -top_speed});
    gravity_.set(6);
}

// Eighteen steps of this gravity fall just short of the top speed, and the blob's timing and
// landing places come from that; so these comparisons are exact.
void GelloopAttack03::fly() {
    if (flight_ == Flight::slowing) {
        // After 18 steps the speed is 9.999999998, so the 19th, capped by min, makes it exactly
        // 10.
        motion.set_vspeed(std::min(motion.vspeed() + 1.111111111, top_speed));
        if (motion.vspeed() == top_speed || y >= floor) {
            flight_ = Flight::dropping;
            // The next jump is timed from here, still in the air, so the rest on the floor is what
            // remains of the 45 frames. A cycle takes about 70 frames: 6 thrown, 19 slowing and
            // these 45.
            jump_.set(45);
        }
    }
    if (flight_ == Flight::dropping && y >= floor) splash();
}

void GelloopAttack03::splash() {
    flight_ = Flight::resting;
    motion.stop();
    image_index = resting_frame;
    image_speed = 0;
    for (int drop = 0; drop < 5; ++drop) world().spawn<GelloopAttack03_BounceEffect>(position());
}

void GelloopAttack03::animation_end() {
    image_index = sheet().frames - 1;
    image_speed = 0;
}

void GelloopAttack03_BounceEffect::create() {
    const int side = random().sign();
    motion.set_velocity({1.0 * side * random().integer(2, 5), -1.0 * random().integer(3, 6)});
}

void GelloopAttack03_BounceEffect::fly() {
    motion.set_vspeed(motion.vspeed() + 1);
    const auto [left, top, right, bottom] = board();
    if (!Box{left + 10, top + 10, right - 10, bottom - 10}.contains(position())) destroy();
}

void GelloopAttack03_BounceEffect::draw(Canvas& canvas) {
    canvas.rectangle(position(), position() + Point{1, 1}, bullet_red);
}

}  // namespace vexmoor
