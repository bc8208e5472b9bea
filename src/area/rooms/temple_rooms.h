#pragma once

#include <optional>
#include <vector>

#include "core/music.h"

namespace vexmoor {

// What entering a room of the temple does, after its things have been placed. It also runs on the
// way back from a battle and on Continue, so it goes by the flags alone.
struct TempleRoom {
    Room room;
    std::optional<Track> music;  // none: what is playing goes on
    double darkness;
    std::vector<BattleSet> encounters = {};
    int rarer_by = 0;  // added to the one-in-N odds of an encounter
    void (*further)(Game&) = nullptr;

    void set_up(Game& game) const;
};

std::vector<TempleRoom> temple_rooms();

}  // namespace vexmoor
