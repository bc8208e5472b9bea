/*
 * Covers the screen on the way into a battle and on the way out. BattleExitFade darkens first,
 * changes room at full black, and then brightens in the map's room, so it is persistent to outlive
 * the change. Its has_left_ tells step which half is running.
 */
#include "battle/transitions.h"

#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"
#include "battle/battle_music.h"

namespace vexmoor {

// The ghost makes its entrance in the dark, with no heart to be seen.
void BattleFadeOut::draw_gui(Canvas& canvas) {
    const bool is_ghost = game().battle.battleset == BattleSet::wispergale;
    canvas.set_gui_size(screen_size);
    canvas.cover(colors::black, fade_);
    if (!is_ghost) canvas.sprite(spr_HeartMain, 0, battle().heart_position());
    // For the ghost the fade stands still while attackstart is set. Otherwise it goes from 1 to 0
    // in seven draws.
    if (!is_ghost || !battle().turn.attackstart) fade_ = approach(fade_, 0, 0.15);
    if (fade_ == 0) destroy();
}

BattleExitFade::BattleExitFade() {
    persistent = true;
    depth = -9001;
}

void BattleExitFade::step() {
    if (has_left_) {
        brighten();
    } else {
        darken();
    }
}

void BattleExitFade::darken() {
    // While a BattleMusFade exists, the music's gain is left alone here.
    if (!world().any<BattleMusFade>()) game().audio.set_gain(game().battle.battlemusic, 1 - dark_);
    dark_ = approach(dark_, 1, 0.1);
    if (dark_ < 1) return;
    has_left_ = true;
    stop_battle_music(game());
    // The map's track is silenced before it resumes, so that it comes back at no volume and rises
    // with brighten.
    set_map_volume(0);
    game().audio.resume(game().music.stream);
    game().go_to(game().battle.oldivrelroom);
}

void BattleExitFade::brighten() {
    dark_ = approach(dark_, 0, 0.1);
    set_map_volume(1 - dark_);
    if (dark_ > 0) return;
    game().battle.returnfrombattle = false;
    destroy();
}

// The empty encounter's track is already the map's, and plays on.
void BattleExitFade::set_map_volume(double gain) {
    if (game().battle.battleset == BattleSet::nobodycame) return;
    game().audio.set_gain(game().music.stream, gain);
}

void leave_battle(Game& game) {
    if (!game.world.any<BattleExitFade>()) game.world.spawn<BattleExitFade>();
}

}  // namespace vexmoor
