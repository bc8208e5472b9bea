#include "battle/button_blow.h"

#include "assets/sounds.h"
#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"
#include "battle/board_buttons.h"
#include "battle/heart.h"

namespace vexmoor {

namespace {
constexpr int slash_length = 30;
}

void ButtonBlow::create() {
    play(snd_HurtEnemy);
    if (HeartMain* heart = battle().heart()) heart->stopmove = true;
    world().destroy_all<BoardButton>();
}

void ButtonBlow::step() {
    if (++age_ == slash_length) land();
    if (age_ >= slash_length) aftermath();
}

void ButtonBlow::draw_end(Canvas& canvas) {
    if (age_ < slash_length) canvas.sprite(spr_AttackEnemy, age_ / 5.0, battle().enemy.hitboxloc);
}

}  // namespace vexmoor
