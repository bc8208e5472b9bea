#pragma once

#include "core/roles.h"

namespace vexmoor {

// Where the player heals and saves, and what puts him back on the map when a game is resumed.
class SavePoint : public Object, public PlayStarter {
public:
    void create() override;
    void configure(const Properties& settings) override { settings.read("pointer", pointer); }
    void room_start() override;
    void step() override { overworld_depth(); }

    bool starts_play() const override { return !world().any<Avatar>(); }
    bool is_in_reach_of(const Avatar& player) const;

    Pointer pointer = 0;  // in the save table
};

}  // namespace vexmoor
