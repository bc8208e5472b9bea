#pragma once

#include "battle/enemy_module.h"

namespace vexmoor {

// Meeting the flower: one long turn without a menu, in which it panics, apologises, and at last
// leaves the player to choose between two buttons.
class Sprigg : public EnemyModule {
public:
    explicit Sprigg(BattleHandler& handler) : EnemyModule(handler, "sprigg") {}

    void btlset() override;
    void btlatt() override;
    bool shakes_in_its_turn() const override { return true; }

private:
    void panic(int frame);
    void talk(int frame);
    void offer_choice();
    void say_and_go_to(Pointer text, int frame);
};

}  // namespace vexmoor
