#pragma once

#include "battle/ordinary_enemy.h"

namespace vexmoor {

// A pond's worth of jelly. An Exhale after an Inhale settles it, and so do four Exhales alone.
// Doing Nothing often enough is rewarded with its one trick.
class Gelloop : public OrdinaryEnemy {
public:
    explicit Gelloop(BattleHandler& handler) : OrdinaryEnemy(handler, "gelloop") {}

    void btlset() override;
    void btldraw(Canvas& canvas) override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;
    std::string_view variant(Pointer text) override;

    void take_act(Action action);
    void drip_pairs();
    void send_jumper();
    void do_nothing();

    bool inhaled_ = false;
    ActLadder exhales_{30, 31, 33, 32};
    ActLadder nothings_{60, 61, 73, 62};
    bool animation_complete_ = false;
};

}  // namespace vexmoor
