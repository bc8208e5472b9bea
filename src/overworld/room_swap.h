#pragma once

#include "core/object.h"

namespace vexmoor {

// Darkens the screen, changes to `nextroom` at full dark, and lightens it again.
class RoomSwapHandler : public Object {
public:
    RoomSwapHandler();

    void create() override { prev_room = game().room(); }
    void step() override;
    void draw_gui(Canvas& canvas) override;

    Room prev_room = rm_Intro;  // where the player comes from

private:
    bool arrived_ = false;
    int dark_ = 0;  // hundredths
};

// Freezes the player and begins the swap.
void start_room_swap(Game& game, Room to, RoomChange change);

inline bool room_is_swapping(const Game& game) { return game.world.any<RoomSwapHandler>(); }

// Keeps a player who arrives on it frozen until the swap's fade has ended.
class CutsceneMovementBlocker : public Object {
public:
    void collide() override;
};

}  // namespace vexmoor
