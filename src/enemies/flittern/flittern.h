#pragma once

#include "battle/ordinary_enemy.h"
#include "enemies/flittern/body.h"

namespace vexmoor {

// A caterpillar in paper wings. Four Threatens in a row scare it off; after four Consoles it sheds
// the wings, and then any blow kills it.
class Flittern : public OrdinaryEnemy {
public:
    explicit Flittern(BattleHandler& handler) : OrdinaryEnemy(handler, "flittern") {}

    void btlset() override;
    void btlstep() override;
    Lines dialogset(Pointer text) override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;

    Pointer any_retort() { return random.choose<Pointer>({30, 31, 32}); }
    void take_threat();
    void take_comfort();
    void circle_with_bats();
    void blow_wind();
    void shed_wings();

    ActLadder threats_{6, 7, 8, 9};
    ActLadder comforts_{10, 11, 12, 13, 34};
    int wind_ = 1;  // to the right, or -1 to the left
    Handle<FlitternBody> body_;
};

}  // namespace vexmoor
