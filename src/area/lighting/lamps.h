#pragma once

#include "assets/sprites/lights.h"
#include "core/object.h"

namespace vexmoor {

// The hole that one light cuts in the darkness, in the room's measures.
struct LightCut {
    Sprite mask;
    Point at;
    double size = 1;
    double strength = 1;
    double angle = 0;
};

// A flickering light. It has no picture: LightingControl cuts it out of the darkness.
class Lamp : public Object {
public:
    void configure(const Properties& settings) override;
    void room_start() override { lightsize_main = lightsize; }
    void step() override;

    LightCut cut() const;

    double lightsize = 6;
    double lightsize_main = 6;  // the size drawn in this frame
    double lightstrength = 1;
    double fluctuate_min = 0.5;  // how far the size may flicker below and above lightsize
    double fluctuate_max = 0.5;
    double incr_amount = 0.05;  // the largest change of one step

protected:
    Sprite mask_sprite_ = spr_LightMask;
    Sprite hq_mask_sprite_ = spr_HQLightMask;  // the same at twice the resolution
};

// A round lamp.
class LightEmitter : public Lamp {};

// A lamp with a shape of its own, such as a shaft of daylight. The map names its plain mask,
// spr_LightMaskX, which must have a twin spr_HQLightMaskX.
class LightEmitterMask : public Lamp {
public:
    void configure(const Properties& settings) override;
    void step() override;

    double rot_spd = 0;
};

}  // namespace vexmoor
