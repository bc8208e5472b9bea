/*
 * Moves and dims the motes. Each kind's step calls travel and then fade, while the drift_ alarm
 * changes the sideways speed every few frames.
 */
#include "area/lighting/motes.h"

namespace vexmoor {

void Mote::create() {
    heightinc_ = random().integer(3, 6);
    moveinc_ = random().real(-3, 3);
    lightstrength = random().real(0.4, 0.75);
    y_origin_ = y;
    drift_.set(random().integer(2, 4));
}

LightCut Mote::cut(double parallax_light) const {
    // For example, a mote 35 above its origin with a parallax of 10 gets a shift of -5 and is
    // drawn 5 to the right.
    const double shift = parallax_light * (y - y_origin_) / 70;
    return {spr_LightDustMask, {x - shift, y}, lightsize_main, lightstrength};
}

void Mote::drift() {
    moveinc_ = std::clamp(moveinc_ + random().sign() * drift_step_, -drift_limit_, drift_limit_);
    drift_.set(random().integer(2, 4));
}

void Mote::travel(double down) {
    y += down;
    x += moveinc_ / 3;
    if (outside_room()) destroy();
}

void Mote::fade(double decay) {
    const auto holds_it = [&](const LightDustDestroy& place) {
        return place.bounds().contains(position());
    };
    // Stays set once a mote has touched such an area, so it keeps losing the extra 0.05 a step
    // after drifting out.
    light_destroy_ = light_destroy_ || world().find_if<LightDustDestroy>(holds_it) != nullptr;
    if (light_destroy_) {
        lightstrength -= 0.05;
        if (lightstrength <= 0) destroy();
    }
    lightstrength -= decay;
}

void LightDust::create() {
    Mote::create();
    lightsize_main = random().real(0.04, 0.045);
    decay_ = random().real(0.002, 0.003);
}

void LightDust::step() {
    // Negative, and so upwards: the pace is at least 0.6, while lightsize_ starts at 0 and grows
    // slowly.
    travel(lightsize_ - pace());
    if (!size_reached_) {
        lightsize_ += 0.0025;
        size_reached_ = lightsize_ >= lightsize_main;
    }
    fade(decay_);
    if (size_reached_) {
        lightsize_ += 0.0002;
        lightsize_main += 0.0002;
    }
}

void LightDustFalling::create() {
    Mote::create();
    lightsize_ = random().real(0.03, 0.05);
    decay_ = random().real(0.002, 0.004);
}

void LightDustFalling::step() {
    travel(pace());
    lightsize_main = approach(lightsize_main, lightsize_, 0.01);
    fade(decay_);
    if (lightstrength <= 0) destroy();
}

}  // namespace vexmoor
