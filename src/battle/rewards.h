#pragma once

#include "battle/enemy.h"
#include "battle/stats.h"
#include "core/script.h"

namespace vexmoor {

inline constexpr Pointer victory_pointer = -1;

// The EXP, the gold and the kill counts that an enemy's death brings.
void reward_kill(Game& game, Enemy& enemy, Stats& stats);

Lines victory_text(const Enemy& enemy, const Stats& stats);

}  // namespace vexmoor
