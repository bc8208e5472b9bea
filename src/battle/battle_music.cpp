/*
 * Keeps one battle track at a time in game.battle.battlemusic; a fade is an object that lowers the
 * gain in each step, then releases the stream and itself.
 */
#include "battle/battle_music.h"

#include <utility>

namespace vexmoor {

void start_battle_music(Game& game, Track track) {
    // The handle is about to be overwritten, so the old stream must be released first.
    stop_battle_music(game);
    game.battle.battlemusic = game.audio.open_stream(track.file);
    game.audio.play(game.battle.battlemusic, true);
}

void stop_battle_music(Game& game) {
    game.audio.release(std::exchange(game.battle.battlemusic, Stream::none));
}

void fade_battle_music(Game& game) {
    if (game.audio.is_playing(game.battle.battlemusic) && !game.world.any<BattleMusFade>()) {
        game.world.spawn<BattleMusFade>();
    }
}

void BattleMusFade::step() {
    game().audio.set_gain(game().battle.battlemusic, musfade_);
    musfade_ = approach(musfade_, 0, 0.1);
    if (musfade_ > 0) return;
    stop_battle_music(game());
    destroy();
}

}  // namespace vexmoor
