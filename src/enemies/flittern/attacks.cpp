/*
 * Moves the bats and gusts that Flittern's attacks send at the heart. Constructors set what
 * follows from their arguments, and create() adds the random parts and the place, in places
 * reading back the speed or scale set before. From then on fly() steers: one kind of bat circles
 * and then dives, while the other bats and the gusts add a sway to their vertical speed.
 */
#include "enemies/flittern/attacks.h"

#include "assets/sprites/flittern.h"

namespace vexmoor {

namespace {
constexpr double wing_beat = 0.5;
}

FlitternAttackBat::FlitternAttackBat(double angle)
    : Bullet(spr_FlitternAttackBat, {.damage = 12}), angle_(angle) {
    image_speed = wing_beat;
}

void FlitternAttackBat::create() {
    orbit_ = random().real(120, 130);
    delay_ = random().integer(20, 240);
}

void FlitternAttackBat::fly() {
    image_xscale = image_yscale = approach(image_xscale, swell_to_, 0.0025);
    if (image_xscale == swell_to_) swell_to_ = swell_to_ > 1 ? 0.9 : 1.1;
    if (speed_ != 0) circle();
    if (speed_ != 0 || motion.moving()) return;
    // This runs once, since the dive sets it moving and the test above then returns; the heart can
    // step out of its line.
    move_towards(heart_position(), 8);
    image_angle = motion.direction();
}

// Once the delay is over, each frame takes 0.25 off a speed of 6, so the turn ends in 24 frames,
// 48 pixels further out and with orbitaim_ down from 90 to 0, facing the heart. These steps have
// exact binary values, so speed_ reaches exactly 0, which fly() waits for.
void FlitternAttackBat::circle() {
    angle_ += speed_;
    move_to(battle().board.target_centre() + platform::unit_vector(angle_) * orbit_);
    image_angle = direction_of(heart_position() - position()) - orbitaim_;
    if (--delay_ > 0) return;
    speed_ -= 0.25;
    orbit_ += 2;
    orbitaim_ -= 3.75;
}

FlitternAttackSideways::FlitternAttackSideways(int heading)
    : Bullet(spr_FlitternAttackBat, {.damage = 12}) {
    image_speed = wing_beat;
    image_xscale = heading;
    motion.set_hspeed(10 * heading);
}

void FlitternAttackSideways::create() {
    const Box& rows = battle().board.target;
    const double heading = image_xscale;
    // Going right it starts at x = -32, or at -112 if it is pushed back below.
    move_to({320 - 352 * heading, random().real(rows.top, rows.bottom)});
    // It keeps its distance from the oldest bat, even if that is itself.
    if (distance(position(), world().find<FlitternAttackSideways>()->position()) < 80) {
        move_to({x - 80 * heading, random().real(rows.top, rows.bottom)});
    }
    weave_ = {8, 15, random().sign()};
}

FlitternAttackWind::FlitternAttackWind(int heading) : Bullet(spr_FlitternAttackWind, {}) {
    image_xscale = -2 * heading;
    image_yscale = 2;
    image_alpha = 0;
    motion.set_hspeed(3 * heading);
}

void FlitternAttackWind::create() {
    y += random().integer(-80, 90);
    x -= std::copysign(random().integer(200, 320), motion.hspeed());
    weave_ = {6, 10, random().sign()};
}

void FlitternAttackWind::fly() {
    image_alpha = approach(image_alpha, 1, 0.05);
    motion.set_vspeed(motion.vspeed() + 0.25 * weave_.next());
}

}  // namespace vexmoor
