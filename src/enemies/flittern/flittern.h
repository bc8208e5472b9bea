#pragma once

#include "battle/ordinary_enemy.h"

namespace vexmoor {

class FlitternBody;

// A caterpillar dressed as a bat. Four Threatens in a row drive it off; four Consoles in a row talk
// it out of its wings.
class Flittern : public OrdinaryEnemy {
public:
    explicit Flittern(BattleHandler& handler) : OrdinaryEnemy(handler, "flittern") {}

    void btlset() override;
    void btlstep() override;
    void struck(int damage) override;
    Lines dialogset(Pointer text) override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;

    void threaten();
    void console();
    void shed_wings();
    void circle_bats();
    void blow_wind();

    Handle<FlitternBody> body_;
    ActLadder threats_{6, 7, 8, 9};
    ActLadder consolations_{10, 11, 12, 13};
    Facing wind_ = Facing::left;
};

}  // namespace vexmoor
