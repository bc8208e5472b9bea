#pragma once

#include "battle/ordinary_enemy.h"

namespace vexmoor {

// Warthen, the toad. Three Compliments win him over; a Threat or a blow undoes that.
class Hopscot : public OrdinaryEnemy {
public:
    explicit Hopscot(BattleHandler& handler) : OrdinaryEnemy(handler, "hopscot") {}

    void btlset() override;
    void btldraw(Canvas& canvas) override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;
    std::string_view variant(Pointer text) override;

    void take_offence();
    void drop_spawn();
    void lash_tongue();
    void taste_heart();

    ActLadder compliments_{8, 13, 9, 19};
    int end_timer_ = 0;
    bool edgydialog_ = false;  // he has remarked on the taste
};

}  // namespace vexmoor
