/*
 * Delays the player's way out for one line of talk. Touching the creator spawns a single handler,
 * which switches off the next room swap it finds, opens a text, and switches that swap on again
 * once the text is closed.
 */
#include "area/rooms/spider_bridge.h"

#include "dialogue/textbox.h"
#include "overworld/room_swap.h"

namespace vexmoor {

void InfirmaryWisperBridgeCreator::collide() {
    if (touching<Avatar>() == nullptr || world().any<InfirmaryWisperBridgeHandler>()) return;
    world().spawn<InfirmaryWisperBridgeHandler>();
}

void InfirmaryWisperBridgeHandler::step() {
    auto* swap = world().find<RoomSwapHandler>();
    if (exit_text_ == ExitText::armed && swap != nullptr) {
        held_ = *swap;
        swap->deactivate();
        dialogexec(game(), game().temple.boughtitem ? 25 : 24.5);
        exit_text_ = ExitText::shown;
    } else if (exit_text_ == ExitText::shown && !text_is_open(game())) {
        held_.activate();
        destroy();
    } else if (exit_text_ == ExitText::unarmed && swap == nullptr) {
        // Arms itself in a step without a swap, so one already under way at the start is let
        // through.
        exit_text_ = ExitText::armed;
    }
}

}  // namespace vexmoor
