/*
 * Moves a struck enemy's body about its resting x in each step, and at the end of the shake either
 * marks the enemy dead or begins its turn.
 */
#include "battle/enemy_body.h"

#include "assets/sounds.h"

namespace vexmoor {

double Shake::advance(Game& game) {
    if (num_ == 0) game.audio.play(snd_Damage);
    const double offset = phase_ == 1 ? increase_ : phase_ == 2 ? -increase_ : 0;
    // Each swing loses the growing num_: the offsets 15, -15, 0 are followed by 14.825, -14.825,
    // 0.
    if (++phase_ == 3 && increase_ >= 0) {
        increase_ -= num_;
        phase_ = 0;
    }
    if (has_died_down()) ++timer_end_;
    num_ += 0.175;
    return offset;
}

void EnemyBody::enemy_shake() {
    Enemy& struck = battle().enemy;
    if (!struck.enemyshake) {
        x = originx_;
        shake_ = {};
        return;
    }
    x = originx_ + shake_.advance(game());
    const bool is_fatal = struck.enemyhp <= 0;
    if (is_fatal) struck.dust_rise_start = true;
    if (!shake_.is_over()) return;

    struck.enemyshake = false;
    image_index = 0;
    if (is_fatal) {
        struck.enemydeath = true;
    } else {
        battle().begin_turn();
    }
}

}  // namespace vexmoor
