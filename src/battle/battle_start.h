#pragma once

#include "core/roles.h"

namespace vexmoor {

// The way into a battle: the map goes black, the heart blinks on the child's chest and flies to
// where the battle will show it. Set `battleset` first.
class BattleStart : public Object, public BattleEntry {
public:
    BattleStart();

    void create() override;
    void draw_end(Canvas& canvas) override;

private:
    enum class Stage { dark, blinking, flying, arrived };

    void hold_player();
    void draw_blinking(Canvas& canvas);
    void take_off();
    void fly();
    void enter_battle();

    Stage stage_ = Stage::dark;
    int timer_ = 0;
    Point target_;  // from the view's corner
    double movspeed_ = 0;
    Alarm blink_{*this, [this] { stage_ = Stage::blinking; }};
    Alarm take_off_{*this, [this] { take_off(); }};
    Alarm enter_{*this, [this] { enter_battle(); }};
};

void start_battle(Game& game, Point from);

}  // namespace vexmoor
