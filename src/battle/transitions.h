#pragma once

#include "battle/battle_object.h"

namespace vexmoor {

// The battle room coming out of the dark, around the heart.
class BattleFadeOut : public BattleObject {
public:
    BattleFadeOut() { depth = -9999; }
    void draw_gui(Canvas& canvas) override;

private:
    double fade_ = 1;
};

// The way back: ten frames into the dark with the battle's music, ten out of it with the map's.
class BattleExitFade : public Object {
public:
    BattleExitFade();

    void create() override { game().battle.returnfrombattle = true; }
    void step() override;
    void draw_gui(Canvas& canvas) override { canvas.cover(colors::black, dark_); }

private:
    void darken();
    void brighten();
    void set_map_volume(double gain);

    bool has_left_ = false;
    double dark_ = 0;
};

void leave_battle(Game& game);  // unless that has begun

}  // namespace vexmoor
