/*
 * Connects the battle code to the rest of the game. A caller on the map stores a BattleSet in
 * game.battle and calls links.start_battle, so it needs no battle header. When the battle room is
 * set up, the stored set decides which enemy module the BattleHandler hosts.
 */
#include "app/wiring/wiring.h"
#include "battle/battle_start.h"
#include "battle/game_over.h"
#include "battle/stage.h"
#include "battle/transitions.h"
#include "enemies/dummy/dummy.h"
#include "enemies/flittern/flittern.h"
#include "enemies/gelloop/gelloop.h"
#include "enemies/hopscot/hopscot.h"
#include "enemies/nobodycame/nobodycame.h"
#include "enemies/oglin/oglin.h"
#include "enemies/sprigg/sprigg.h"
#include "enemies/wispergale/wispergale.h"
#include "overworld/overworld_handler.h"

namespace vexmoor {

namespace {

// A new enemy needs a case here as well as its enumerator. There is no default, so compilers can
// warn about a forgotten one.
std::unique_ptr<EnemyModule> battle_set(BattleSet set, BattleHandler& battle) {
    switch (set) {
        case BattleSet::nobodycame: return std::make_unique<NobodyCame>(battle);
        case BattleSet::hopscot: return std::make_unique<Hopscot>(battle);
        case BattleSet::oglin: return std::make_unique<Oglin>(battle);
        case BattleSet::sprigg: return std::make_unique<Sprigg>(battle);
        case BattleSet::dummy: return std::make_unique<Dummy>(battle);
        case BattleSet::flittern: return std::make_unique<Flittern>(battle);
        case BattleSet::wispergale: return std::make_unique<Wispergale>(battle);
        case BattleSet::gelloop: return std::make_unique<Gelloop>(battle);
    }
    return nullptr;
}

// The purge comes first and is told to keep the handler, which is then looked up and given its
// enemies. Without a handler no module is made.
void set_up_battle_room(Game& game) {
    overworld_purge(game, Purge::keep_handler);
    if (auto* battle = game.world.find<BattleHandler>()) {
        battle->host(battle_set(game.battle.battleset, *battle));
    }
}

}  // namespace

void wire_battle(const Wiring& wiring) {
    wiring.catalog.add_kinds<BattleHandler, Wallpaper, BoardInside, Borders, BattleCamera>();
    wiring.catalog.add_kinds<BattleFadeOut, HeartBreak, GameOverHandler>();
    wiring.set_up(rm_Battle, set_up_battle_room, screen_size);
    wiring.set_up(rm_Gameover, set_up_game_over_room, screen_size);
    wiring.links.start_battle = start_battle;
}

}  // namespace vexmoor
