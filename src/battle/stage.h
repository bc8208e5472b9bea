#pragma once

#include "battle/battle_object.h"
#include "overworld/jolt.h"

namespace vexmoor {

// The fixtures of the battle room.

class Wallpaper : public BattleObject {
public:
    Wallpaper() { depth = -29; }
    void draw(Canvas& canvas) override;
};

class BoardInside : public BattleObject {
public:
    BoardInside() { depth = -31; }
    void draw(Canvas& canvas) override;
};

class Borders : public BattleObject {
public:
    Borders() { depth = -101; }
    void draw_end(Canvas& canvas) override;
};

class BattleCamera : public Object {
public:
    void create() override;
    void step() override { jolt_.step(game()); }
    void draw(Canvas& canvas) override;
    void room_end() override { game().camera.cameraoffset = {}; }

private:
    Jolt jolt_{2};
};

// The white flash of an enemy that has become spareable, or has stopped being so.
class PurifyFlash : public Object {
public:
    PurifyFlash() { depth = -1000; }
    void draw_gui(Canvas& canvas) override;
};

}  // namespace vexmoor
