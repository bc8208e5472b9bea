/*
 * Moves the imp's two kinds of bullet. The ring keeps the heading drawn at its creation and starts
 * over from the same side once it has crossed. The eye goes from warning to widening to narrowing,
 * steered by the warning's alpha and two flags, and it can hurt only while open_ is set.
 */
#include "enemies/oglin/attacks.h"

#include "assets/sounds.h"
#include "assets/sprites/oglin.h"

namespace vexmoor {

namespace {
constexpr double left_start = 112;
constexpr double right_start = 527;
}  // namespace

OglinAttackRing::OglinAttackRing() : Bullet(spr_OglinAttackRing, {.damage = 12}) {}

void OglinAttackRing::create() {
    heading_ = random().sign();
    start_over();
}

void OglinAttackRing::start_over() {
    move_to({heading_ > 0 ? left_start : right_start, random().real(270, 375)});
    motion.set_hspeed(heading_ * random().real(6, 9));
}

void OglinAttackRing::fly() {
    image_xscale = image_yscale = approach(image_xscale, swell_to_, 0.03);
    // The size swings between 1 and 1.5; at 0.03 a frame, one way takes 17 frames.
    if (image_xscale == swell_to_) swell_to_ = swell_to_ == 1 ? 1.5 : 1;
    if (x < left_start || x > right_start) start_over();
}

void OglinAttackRing::draw(Canvas& canvas) {
    draw_self(canvas);
    canvas.sprite(spr_OglinAttackRingEye, 0, position());
}

OglinAttackEye::OglinAttackEye() : Bullet(spr_OglinAttackEye, {.damage = 12}) {
    image_xscale = image_yscale = image_alpha = 0;
}

void OglinAttackEye::create() {
    move_to({std::clamp(x, 82.0, 561.0), std::clamp(y, 220.0, 369.0)});
}

void OglinAttackEye::fly() {
    if (warning_alpha_ > 0) warn();
    if (open_) widen();
    if (closing_) narrow();
    image_yscale = image_xscale;
}

void OglinAttackEye::warn() {
    if (warning_scale_ < 1) {
        warning_alpha_ = approach(warning_alpha_, 1, 0.1);
        // The small eye grows by 0.1, 0.21, 0.331 and so on, and is full size on the eighth step.
        // Only then does it fade, and the fade's end opens the real eye.
        if (warning_alpha_ == 1) warning_scale_ = std::min(1.1 * warning_scale_ + 0.1, 1.0);
    }
    if (warning_scale_ == 1) warning_alpha_ = approach(warning_alpha_, 0, 0.08);
    open_ = warning_alpha_ == 0;
    if (open_ && sounds) play(snd_SpearRise);
}

void OglinAttackEye::widen() {
    image_xscale = std::min(1.5 * image_xscale + 0.05, 2.0);
    image_alpha += 0.1;
    // The scale meets its cap of 2 on the eighth frame, but the alpha needs twelve to reach 1.2,
    // so the eye stays wide for a moment before it shuts.
    if (!at_least(image_alpha, 1.2)) return;
    image_alpha = 1;
    closing_ = true;
}

void OglinAttackEye::narrow() {
    // open_ stays set while an eye that missed shuts, so widen still runs before this. Together
    // they take the scale from 0.95 to 0.6875 in a frame, where narrowing alone would give 0.425.
    image_xscale = image_xscale / 2 - 0.05;
    image_alpha -= 0.1;
    if (image_xscale <= 0 || at_most(image_alpha, 0)) destroy();
}

void OglinAttackEye::hit_heart() {
    if (!open_) return;
    Bullet::hit_heart();
    // Clearing this stops further hits and lets the eye shut faster. warn cannot set it again,
    // because fly no longer calls it once the warning's alpha is 0.
    open_ = false;
    closing_ = true;
}

void OglinAttackEye::draw(Canvas& canvas) {
    canvas.sprite(spr_OglinAttackSmallEye, 0, position(),
                  {warning_alpha_, warning_scale_, warning_scale_});
    draw_self(canvas);
}

}  // namespace vexmoor
