#pragma once

#include "battle/ordinary_enemy.h"
#include "enemies/oglin/body.h"

namespace vexmoor {

// The one-eyed imp. Three Stares and then a Cheer win him over; a fourth Stare sends him running.
class Oglin : public OrdinaryEnemy {
public:
    explicit Oglin(BattleHandler& handler) : OrdinaryEnemy(handler, "oglin") {}

    void btlset() override;
    void btldraw(Canvas& canvas) override;
    Point bubble_anchor(int enemy_slot) const override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;
    std::string_view variant(Pointer text) override;

    void take_blow();
    void take_stare();
    void take_cheer();
    void roll_rings();
    void open_eyes();
    void purify();

    ActLadder stares_{10, 11, 8, 13};
    ActLadder blows_{6, 7, 14, 9};
    Handle<OglinBody> body_;
};

}  // namespace vexmoor
