#pragma once

#include "core/game.h"

namespace vexmoor {

// The player's figures for the length of a battle.
struct Stats {
    double hp = 0;
    double maxhp = 0;  // with the bonus
    double att = 0;
    double def = 0;
    double xp = 0;    // gathered since the last level
    double gold = 0;  // as the battle began
    int inv = 0;      // frames of invincibility left
    int inv_length = 0;
    bool levelup = false;
};

Stats load_stats(Game& game);

// Turns EXP into levels, and the level and the equipment into maximum HP, AT and DF.
void level_value(Game& game, Stats& stats);

}  // namespace vexmoor
