#pragma once

#include "area/lighting/lamps.h"

namespace vexmoor {

// An area in which motes fade out fast.
class LightDustDestroy : public Object {};

// A speck of glowing dust. Like a lamp, it shows only as a hole in the darkness.
class Mote : public Object {
public:
    void create() override;

    // The farther it has travelled, the more `parallax_light` shifts it sideways.
    LightCut cut(double parallax_light) const;

    double lightsize_main = 0;  // the size drawn
    double lightstrength = 0;

protected:
    // Its sideways speed wanders by this step, within this limit.
    Mote(double drift_step, double drift_limit)
        : drift_step_(drift_step), drift_limit_(drift_limit) {}

    void travel(double down);
    void fade(double decay);
    double pace() const { return heightinc_ / 5.0; }

private:
    void drift();

    double drift_step_;
    double drift_limit_;
    int heightinc_ = 0;
    double moveinc_ = 0;
    double y_origin_ = 0;
    bool light_destroy_ = false;
    Alarm drift_{*this, [this] { drift(); }};
};

// Rises, swelling and slowing. Once its light is spent it goes on unseen until it leaves the room.
class LightDust : public Mote {
public:
    LightDust() : Mote(0.02, 1) {}

    void create() override;
    void step() override;

private:
    double lightsize_ = 0;  // grows towards the size drawn, and slows the rise
    bool size_reached_ = false;
    double decay_ = 0;
};

// Grows from nothing as it falls, and ends with its light.
class LightDustFalling : public Mote {
public:
    LightDustFalling() : Mote(0.25, 3) {}

    void create() override;
    void step() override;

private:
    double lightsize_ = 0;  // its full size
    double decay_ = 0;
};

}  // namespace vexmoor
