#pragma once

#include <set>

#include "core/rooms.h"

namespace vexmoor {

// How the bot means to play.
struct Plan {
    bool kills_flower = false;
    bool fights = false;        // everything else, the ghost included
    bool gives_up = false;      // walks into bullets and never heals
    std::set<Room> visits{};    // side rooms still to be seen; the bot strikes them off
    std::set<Room> saved_in{};  // it saves once in each room, and again when hurt

    static Plan gentle() { return {.visits = side_rooms()}; }
    static Plan cruel() { return {.kills_flower = true, .fights = true, .visits = side_rooms()}; }

private:
    static std::set<Room> side_rooms() {
        return {rm_MonsterCandyRoom, rm_Shop, rm_InfirmaryWisperBridge, rm_ruins11};
    }
};

}  // namespace vexmoor
