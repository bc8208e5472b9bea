#pragma once

#include "battle/battle_handler.h"
#include "harness/play.h"

namespace vexmoor {

// A game that stands in a bare room and fights by keys. Flags may be set before start().
class BattlePlay : public Play {
public:
    static constexpr Point map_place{100, 100};

    explicit BattlePlay(const PlayOptions& options = {});

    void start(BattleSet set);  // straight into the battle room, until its first text has loaded

    BattleHandler& handler() const;  // throws outside a battle
    Enemy& enemy() const { return handler().enemy; }
    Turn& turn() const { return handler().turn; }
    Stats& stats() const { return handler().stats; }

    // Each waits for the menu, and returns in the frame after its last key press.
    void choose(Command command);
    void act(int entry);  // 0 is Check
    void use_item(int slot);
    void spare();
    void flee();
    // These return once the enemy's turn has begun, or it has died. The best strike deals 3.15 AT.
    void strike();
    void miss();

    // The pattern of the turn that `action` brings on, whatever is drawn for it.
    void with_pattern(int pattern, const std::function<void()>& action);
    // Confirms texts until the pattern has counted its first frame.
    void skip_replies();
    // Confirms texts, unharmed, until the menu is back or the enemy is beaten. Gives the texts that
    // were shown on the way, the one open at the call included.
    std::vector<Pointer> sit_out_turn();
    // Confirms texts until the map is back and bright.
    void finish();

private:
    void choose_cell(int cell);
    void confirm_any_text();
};

}  // namespace vexmoor
