/*
 * Carries a battle from one call of step to the next: choose and kind_act are const and leave the
 * members unchanged, while dodger_ and last_reply_ outlast a call.
 */
#pragma once

#include "battle/battle_handler.h"
#include "bot/dodger.h"
#include "bot/pad.h"
#include "bot/plan.h"

namespace vexmoor {

// Plays one battle.
class Fighter {
public:
    void step(const BattleHandler& battle, const Plan& plan, Pad& pad);

private:
    struct Choice {
        Command command;
        int cell = 0;
    };

    Choice choose(const BattleHandler& battle, const Plan& plan) const;
    int kind_act(BattleSet set) const;
    void sit_through_turn(const BattleHandler& battle, const Plan& plan, Pad& pad);

    Dodger dodger_;
    Pointer last_reply_;
};

}  // namespace vexmoor
