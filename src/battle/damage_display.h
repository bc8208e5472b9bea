#pragma once

#include "battle/enemy.h"
#include "platform/canvas.h"

namespace vexmoor {

// The jumping number and the draining HP bar over a struck enemy.
class DamageDisplay {
public:
    DamageDisplay(int damageval, int hp_before) : damageval_(damageval), enemyhplower_(hp_before) {}

    void draw(Canvas& canvas, const Enemy& enemy);  // and moves on by a frame

private:
    void draw_digits(Canvas& canvas, Point middle) const;
    void draw_hp_bar(Canvas& canvas, const Enemy& enemy);

    int damageval_;
    double enemyhplower_;  // the HP that the bar shows
    double vertext_ = 0;
    double numvar_ = 0;
};

}  // namespace vexmoor
