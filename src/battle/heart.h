#pragma once

#include "battle/battle_object.h"

namespace vexmoor {

// The player in battle. The menu parks it; in an enemy's turn the arrows steer it.
class HeartMain : public BattleObject {
public:
    HeartMain();

    void step() override;
    void draw_begin(Canvas& canvas) override;
    void draw(Canvas& canvas) override;
    void draw_end(Canvas& canvas) override;

    bool stopmove = false;

private:
    bool can_be_steered() const;
    bool is_in_play() const;
    void steer();
    void blink();
    void run_away();
    void push_in();

    double movespeed_ = 4;
    int fx_ = 3;  // counts down through one blink
    bool fleeanim_ = false;
};

enum class Defence { applies, ignored };

// Gives false, and does nothing, while the last hit's invincibility lasts.
bool heart_damage(BattleHandler& battle, double damage, Defence defence);

}  // namespace vexmoor
