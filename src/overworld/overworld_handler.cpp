/*
 * Sets the overworld's shared state to its starting values, records the current room in the flag
 * table at each room start and, after a battle, puts the player back at the place and facing that
 * IvrelMain::remember_place stored.
 */
#include "overworld/overworld_handler.h"

#include "overworld/camera.h"
#include "overworld/player.h"

namespace vexmoor {

void OverworldHandler::create() {
    OverworldState& overworld = game().overworld;
    overworld.roomchangetype = RoomChange::forward;
    overworld.roomswitch = false;
    overworld.previousroom = game().room();
    overworld.cutscene = false;
    game().dialogue.aftertextbox = false;
    game().battle.returnfrombattle = false;
    game().battle.battleset = BattleSet::hopscot;
    game().camera.cameratype = CameraType::follow;
}

void OverworldHandler::room_start() {
    flag(flag_room) = number_of(game().room());
    BattleState& battle = game().battle;
    if (!battle.returnfrombattle) return;
    world().spawn<IvrelMain>(battle.oldivrelpos).dir = battle.oldivreldir;
    // Cleared once it is used, or the next room start would spawn a second player at the old
    // place.
    battle.returnfrombattle = false;
}

void OverworldHandler::step() {
    if (game().dialogue.aftertextbox) lower_signal_.set(1);
}

void overworld_purge(Game& game, Purge purge) {
    game.world.destroy_all<IvrelMain>();
    game.world.destroy_all<Camera>();
    if (purge == Purge::everything) game.world.destroy_all<OverworldHandler>();
}

}  // namespace vexmoor
