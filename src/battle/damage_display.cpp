/*
 * Draws the result of a blow, and moves its animation on by one frame with each draw. A miss shows
 * only its sprite and drains no bar.
 */
#include "battle/damage_display.h"

#include <string>

#include "assets/sprites/battle.h"

namespace vexmoor {

namespace {
constexpr double drain_frames = 20;
}

void DamageDisplay::draw(Canvas& canvas, const Enemy& enemy) {
    const Point place{enemy.hitboxloc.x, enemy.hpbarloc.y - 45 + vertext_};
    if (enemy.attack_miss) {
        canvas.sprite(spr_DamageMiss, 0, place);
    } else {
        draw_digits(canvas, place);
        draw_hp_bar(canvas, enemy);
    }
    numvar_ += 0.5;
    // The number rises by 3.5, 3, 2.5 and so on to a height of 14, then falls back and stops 4
    // pixels below its start in the 16th frame.
    if (vertext_ < 1) vertext_ -= 4 - numvar_;
}

void DamageDisplay::draw_digits(Canvas& canvas, Point middle) const {
    const std::string digits = std::to_string(damageval_);
    Point pen = middle;
    // Goes left by about half the width first, to centre the number: "12" starts 30 to the left.
    for (const char digit : digits) pen.x -= digit == '1' ? 13 : 17;
    for (const char digit : digits) {
        canvas.sprite(spr_DamageNumbers, digit - '0', pen);
        pen.x += digit == '1' ? 22 : 34;
    }
}

void DamageDisplay::draw_hp_bar(Canvas& canvas, const Enemy& enemy) {
    // Drains in 20 frames: a blow of 40 takes off 2 a frame, never below the enemy's real HP.
    enemyhplower_ = std::max<double>(enemyhplower_ - damageval_ / drain_frames, enemy.enemyhp);
    const Point half{100, 6};
    canvas.bar(enemy.hpbarloc - half, enemy.hpbarloc + half,
               std::round(enemyhplower_ / enemy.enemyhpmax * 100),
               {.fill = colors::yellow, .background = {64, 64, 64}});
}

}  // namespace vexmoor
