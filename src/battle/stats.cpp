/*
 * Builds a battle's figures from the flag table. load_stats copies the stored values, then has
 * level_value fill in maximum HP, attack and defence.
 */
#include "battle/stats.h"

#include "assets/sounds.h"
#include "core/levels.h"

namespace vexmoor {

Stats load_stats(Game& game) {
    const Flags& flag = game.flag;
    Stats stats{.hp = flag[flag_hp],
                .xp = flag[flag_exp],
                .gold = flag[flag_gold],
                .inv_length = static_cast<int>(std::clamp(flag[flag_inv_frames], 0.0, 1e6))};
    level_value(game, stats);
    return stats;
}

// The level is clamped and written back to the flags. At the highest LV exp_to_next is empty,
// which ends the loop.
void level_value(Game& game, Stats& stats) {
    double& lv = game.flag[flag_lv];
    lv = std::clamp<double>(lv, 1, highest_lv);

    const double gathered = stats.xp;
    Level level = level_for(lv);
    while (level.exp_to_next && gathered >= *level.exp_to_next) {
        stats.levelup = true;
        stats.xp = gathered - *level.exp_to_next;
        stats.hp += 4;
        level = level_for(++lv);
        // Several levels gained in one call do not restart the sound.
        if (!game.audio.is_playing(snd_LevelUp)) game.audio.play(snd_LevelUp);
    }
    // The flag keeps the level's own maximum; the bonus goes into stats only, or it would be
    // stored as part of the base.
    game.flag[flag_maxhp] = level.maxhp;
    stats.maxhp = level.maxhp + game.flag[flag_maxhp_bonus];
    stats.att = level.att + game.flag[flag_weapon_at];
    stats.def = level.def + game.flag[flag_armor_df];
}

}  // namespace vexmoor
