#pragma once

#include <string_view>

#include "core/object.h"

namespace vexmoor {

// Left among the player's files by the first visit, and never removed.
inline constexpr std::string_view hidden_room_marker = "system_information_066";

// Every visit but the first ends the game.
void set_up_hidden_room(Game& game);

// Pins the player, nameless, in the middle of the room. He is older than it, so its step has the
// last word.
class VantorRoomHandler : public Object {
public:
    void step() override;
};

}  // namespace vexmoor
