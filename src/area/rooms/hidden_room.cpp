/*
 * The marker file decides what a visit does: if missing, it is written and play goes on; if
 * present, the sound stops and the game quits.
 */
#include "area/rooms/hidden_room.h"

#include "core/ini_files.h"
#include "overworld/player.h"

namespace vexmoor {

void set_up_hidden_room(Game& game) {
    if (game.files.exists(hidden_room_marker)) {
        game.audio.stop_all();
        game.world.quit();
    } else {
        write_ini(game, hidden_room_marker, Ini(""), "; it was not made");
    }
}

void VantorRoomHandler::step() {
    auto* player = find_player(game());
    if (player == nullptr) return;
    player->move_to({320, 240});
    player->motion.stop();
    player->name.clear();
}

}  // namespace vexmoor
