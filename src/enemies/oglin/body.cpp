/*
 * Chooses the imp's picture in each step from his form and from whether he is hurt. The stone and
 * white forms blink, started by an alarm and played by a frame counter. Whitening runs a fixed
 * sequence of 100 frames and ends in the white form, while the other changes of form come from the
 * battle code.
 */
#include "enemies/oglin/body.h"

#include "assets/sprites/oglin.h"
#include "battle/stage.h"

namespace vexmoor {

namespace {
constexpr int hurt_frame = 3;
}

OglinBody::OglinBody() {
    sprite = spr_OglinMain;
    depth = -30;
}

void OglinBody::create() {
    EnemyBody::create();
    next_blink_.set(random().real(40, 120));
}

void OglinBody::step() {
    enemy_shake();
    const bool hurt = enemy().enemyshake || enemy().enemydeath;
    // Whitening is tested before hurt, so a shake cannot break into its sequence.
    if (form_ == Form::whitening) {
        whiten();
    } else if (form_ == Form::weeping) {
        sprite = hurt ? spr_OglinDeadPure : spr_OglinPureJoyTears;
        image_speed = hurt ? 0 : 0.1;
        if (hurt) image_index = 0;
    } else if (hurt) {
        image_index = hurt_frame;
    } else {
        blink();
    }
}

void OglinBody::harden() {
    form_ = Form::stone;
    sprite = spr_OglinMain;
    image_index = 0;
    // Weeping leaves the animation running at 0.1, which would carry the stone picture through its
    // blink and hurt frames.
    image_speed = 0;
}

void OglinBody::start_blink() {
    blink_ = 1;
    next_blink_.set(random().real(40, 120));
}

void OglinBody::blink() {
    constexpr std::array stone_lids{1, 2, 1, 0};
    constexpr std::array white_lids{0, 4, 0, 1};
    if (blink_ == 0) return;
    // Counts 1 to 7 give indices 0, 0, 1, 1, 2, 2, 3, so three lids last two frames each and the
    // last entry is the picture he rests on. For stone that is 1, 1, 2, 2, 1, 1, 0.
    image_index = (form_ == Form::stone ? stone_lids : white_lids).at((blink_ - 1) / 2);
    blink_ = blink_ == 7 ? 0 : blink_ + 1;
}

void OglinBody::whiten() {
    const auto show = [&](Sprite picture, int frame) {
        sprite = picture;
        image_index = frame;
    };
    ++numb_;
    if (numb_ == 20) show(spr_OglinMain, 1);
    if (numb_ == 30) show(spr_OglinMain, 2);
    if (numb_ == 40) {
        show(spr_OglinWhiteClosed, 0);
        world().spawn<PurifyFlash>();
    }
    if (numb_ == 80) show(spr_OglinPureMain, 0);
    if (numb_ == 90) show(spr_OglinPureMain, 1);
    if (numb_ == 100) form_ = Form::white;
}

}  // namespace vexmoor
