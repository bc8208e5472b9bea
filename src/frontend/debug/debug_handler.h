#pragma once

#include "core/object.h"

namespace vexmoor {

class BattleHandler;
class IvrelMain;

// The developer's keys. Rooms place it, and it removes itself unless this is a debug build.
//
//   Anywhere     R restart
//   In play      M (held) double speed, F the flag list
//   On the map   Insert and Delete the next and previous room, Page Up and Page Down choose a
//                battle, numpad minus starts it, G and H open a plain or scripted dialogue,
//                P removes the walls, Home stops the music
//   In battle    Insert and Delete make the enemy spareable or not, End ends its turn, Home stops
//                the music, F11 and F12 (held) hurry and slow its dust
class DebugHandler : public Object {
public:
    DebugHandler() { depth = -1e11; }

    void create() override;
    void end_step() override;
    void draw_gui(Canvas& canvas) override;

private:
    void read_map_keys(IvrelMain& player);
    void read_battle_keys(BattleHandler& battle);
    void jump(int rooms, RoomChange change);
    void toggle_flag_list();
};

}  // namespace vexmoor
