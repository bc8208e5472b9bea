#include "enemies/flittern/attacks.h"

#include "assets/sprites/flittern.h"

namespace vexmoor {

namespace {
constexpr Bullet::Harm bite{.damage = 12};
constexpr double flap_speed = 0.4;
constexpr double weave_force = 0.25;
}  // namespace

FlitternAttackBat::FlitternAttackBat(double angle)
    : Bullet(spr_FlitternAttackBat, bite), angle_(angle) {
    image_speed = flap_speed;
}

void FlitternAttackBat::create() {
    centre_ = battle().board.target_centre();
    orbit_ = random().real(120, 130);
    delay_.set(random().integer(20, 240));
}

void FlitternAttackBat::fly() {
    pulse();
    if (orbit_speed_ > 0) circle();
    if (orbit_speed_ > 0 || motion.moving()) return;
    move_towards(heart_position(), 8);
    image_angle = motion.direction();
}

void FlitternAttackBat::pulse() {
    image_xscale += growth_;
    image_yscale = image_xscale;
    if (at_least(image_xscale, 1.1) || at_most(image_xscale, 0.9)) growth_ = -growth_;
}

void FlitternAttackBat::circle() {
    angle_ = std::fmod(angle_ + orbit_speed_, 360);
    move_to(centre_ + unit_vector(angle_) * orbit_);
    image_angle = direction_of(heart_position() - position()) - orbitaim_;
    if (!peels_off_) return;
    orbit_speed_ -= 0.25;
    orbit_ += 2;
    orbitaim_ -= 3.75;
}

FlitternAttackSideways::FlitternAttackSideways(Facing wind) : Bullet(spr_FlitternAttackBat, bite) {
    image_speed = flap_speed;
    image_xscale = -unit_vector(wind).x;
    motion.set_hspeed(10 * image_xscale);
}

void FlitternAttackSideways::create() {
    const Box& target = battle().board.target;
    move_to({motion.hspeed() > 0 ? -112.0 : 752.0, random().real(target.top, target.bottom)});
    weave_.emplace(8, 15, random().sign());
}

void FlitternAttackSideways::fly() {
    motion.set_vspeed(motion.vspeed() + weave_force * weave_->next());
}

FlitternAttackWind::FlitternAttackWind(Facing wind)
    : Bullet(spr_FlitternAttackWind, {}), heading_(unit_vector(wind).x) {
    image_alpha = 0;
    image_xscale = -2 * heading_;
    image_yscale = 2;
    motion.set_hspeed(3 * heading_);
}

void FlitternAttackWind::create() {
    move_to(battle().board.target_centre());
    y += random().integer(-80, 90);
    x -= heading_ * random().integer(200, 320);
    weave_.emplace(6, 10, random().sign());
}

void FlitternAttackWind::fly() {
    image_alpha = approach(image_alpha, 1, 0.05);
    motion.set_vspeed(motion.vspeed() + weave_force * weave_->next());
}

}  // namespace vexmoor
