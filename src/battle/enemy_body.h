#pragma once

#include "battle/battle_handler.h"
#include "battle/battle_object.h"

namespace vexmoor {

// The swing of a struck body: right, left and back, dying down over 23 frames and over after 27.
class Shake {
public:
    double advance(Game& game);  // gives this frame's offset from the place of rest
    bool has_died_down() const { return increase_ <= 0; }
    bool is_over() const { return timer_end_ >= 5; }

private:
    int phase_ = 1;
    double increase_ = 15;
    double num_ = 0;  // what the next swing loses
    int timer_end_ = 0;
};

// What stands for an enemy on the screen. All of them go when it dies or is spared.
class EnemyBody : public BattleObject {
public:
    void create() override { originx_ = x; }
    void step() override { enemy_shake(); }

protected:
    // Holds x at rest, or shakes it after a strike. The shake ends in death or the enemy's turn.
    void enemy_shake();

    const Enemy& enemy() const { return battle().enemy; }
    double board_top() const { return battle().board.edges.top; }

private:
    double originx_ = 0;
    Shake shake_;
};

}  // namespace vexmoor
