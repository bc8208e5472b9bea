/*
 * Pays a killed enemy's rewards into the stats and the flag table, and words the victory text from
 * the same figures.
 */
#include "battle/rewards.h"

namespace vexmoor {

namespace {

constexpr int kill_areas = 4;
constexpr int kills_to_clear_temple = 20;

void count_kill(Flags& flag) {
    for (int area = 0; area < kill_areas; ++area) {
        if (flag[flag_encounter_area] != area) continue;
        ++flag[flag_kills];
        const double kills = ++flag[flag_kills_area0 + area];
        // The test is for equality, so the flag is set at the twentieth kill and not again by
        // later ones.
        if (area == 0 && kills == kills_to_clear_temple) flag[flag_area_cleared] = 1;
    }
}

}  // namespace

void reward_kill(Game& game, Enemy& enemy, Stats& stats) {
    // Whole numbers only: 15 gold becomes 22. The sum is stored in the enemy, so victory_text()
    // must come afterwards to name it.
    if (enemy.is_spareable()) enemy.goldearned += enemy.goldearned / 2;
    if (enemy.counts_as_kill) count_kill(game.flag);
    stats.xp += enemy.expearned;
    level_value(game, stats);
    game.flag[flag_exp] = stats.xp;
    game.flag[flag_gold] = stats.gold + enemy.goldearned;
}

Lines victory_text(const Enemy& enemy, const Stats& stats) {
    std::string text = "[b:1]* YOU WON!^1#* You earned " + std::to_string(enemy.expearned) +
                       " XP and " + std::to_string(enemy.goldearned) + " GOLD.";
    if (stats.levelup) text += "^1#* Your LOVE Increased.";
    return {{text}};
}

}  // namespace vexmoor
