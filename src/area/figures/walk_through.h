#pragma once

#include "area/figures/velisa.h"

namespace vexmoor {

// Once in a while, a player who comes into the room catches the caretaker walking off ahead of him.
// This marks where she waits, out of view of the entrance.
class VelisaLeavingRoom : public Object {
public:
    void configure(const Properties& settings) override { settings.read("dir", dir_); }
    // At the end of the step, because only then has the view followed the player into the room.
    void end_step() override;

private:
    enum class Step { waiting, made, walking };

    void try_to_appear();
    void set_off_when_seen();

    Facing dir_ = Facing::left;
    Step step_ = Step::waiting;
    Handle<VelisaOverworld> caretaker_;
};

}  // namespace vexmoor
