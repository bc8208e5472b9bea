#include "enemies/wispergale/body.h"

#include "assets/sprites/wispergale.h"
#include "battle/heart.h"
#include "battle/timing_bar.h"
#include "battle/transitions.h"

namespace vexmoor {

namespace {
constexpr int hover_delay = 6;
constexpr int hover_cycle = 20;
}  // namespace

WispergaleBody::WispergaleBody() {
    sprite = spr_WispergaleBattleIntro;
    depth = -999999999;
}

void WispergaleBody::show(Sprite face, int frame) {
    sprite = face;
    image_index = frame;
}

void WispergaleBody::animation_end() {
    show(spr_WispergaleBattleNormal);
    image_speed = 0;
    intro_complete_ = true;
}

// In his own turn he finishes the bob that he is in, and keeps still.
void WispergaleBody::step() {
    wait_out_blow();
    if (hover_phase_ == 0 && (battle().turn.attackstart || !intro_complete_)) {
        still_for_ = hover_delay;
    } else if (still_for_ > 0) {
        --still_for_;
    } else {
        hover();
    }
}

// He does not shake: his turn follows a while after a blow. The bar is still fading as that turn
// begins, so he answers it once more the same while later.
void WispergaleBody::wait_out_blow() {
    const auto* bar = world().find<HitboxBattleHandler>();
    if (bar != nullptr && bar->pressed() && !answer_blow_.is_set()) answer_blow_.set(60);
}

// Once his last turn is over, that second answer is a turn of its own, with no reply to wait for.
void WispergaleBody::answer_blow() const {
    Turn& turn = battle().turn;
    if (turn.attackstart) return;
    if (turn.action == Action::none) turn.attackexception = true;
    battle().begin_turn();
}

void WispergaleBody::hover() {
    y_spd_ += hover_phase_ < 5 || hover_phase_ >= 15 ? -0.2 : 0.2;
    hover_phase_ = (hover_phase_ + 1) % hover_cycle;
    if (hover_phase_ == 0) y_spd_ = 0;
    y = hover_phase_ == 0 ? rest.y : y + y_spd_;
}

void WispergaleBody::collide() {
    if (touching<HeartMain>() != nullptr) heart_damage(battle(), 2, Defence::ignored);
}

// He makes his entrance in front of the black that still covers the room.
void WispergaleBody::draw_gui_end(Canvas& canvas) {
    if (!world().any<BattleFadeOut>()) return;
    canvas.set_gui_size(screen_size);
    draw(canvas);
}

void WisperHurt::aftermath() {
    WispergaleBody* body = body_.get();
    if (body == nullptr) return;
    if (!shake_.has_died_down()) {
        const double offset = shake_.advance(game());
        body->x = WispergaleBody::rest.x + (shake_.has_died_down() ? 0 : offset);
    } else if (++frames_at_rest_ == 15) {
        battle().show_text(39, Skip::allowed);
        body->show(spr_WispergaleDamaged);
    } else if (frames_at_rest_ > 15 && !text_is_open(game())) {
        battle().let_enemy_leave();
        destroy();
    }
}

}  // namespace vexmoor
