#include "enemies/nobodycame/nobodycame.h"

#include "assets/sprites/battle.h"
#include "core/music.h"

namespace vexmoor {

void NobodyCame::btlset() {
    // The map's track keeps its name, so the rooms that ask for it leave this one playing.
    game.audio.release(game.music.stream);
    game.music.stream = game.audio.open_stream(mus_NobodyCame.file);
    game.audio.play(game.music.stream, true);

    enemy = {.enemyname = "...", .sparedenemy = true};
    battle.battle_background = spr_BattleBackgroundEmpty;
    battle.menu.shut();
    open_battle();
}

}  // namespace vexmoor
