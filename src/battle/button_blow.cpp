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

// The slash stays on its last frame for as long as the scene lasts.
void ButtonBlow::draw_end(Canvas& canvas) {
    const int last_frame = engine().assets[spr_AttackEnemy].frames - 1;
    canvas.sprite(spr_AttackEnemy, std::min(age_ / 5, last_frame), battle().enemy.hitboxloc);
}

}  // namespace vexmoor
