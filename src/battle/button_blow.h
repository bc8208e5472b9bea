#pragma once

#include "battle/battle_object.h"

namespace vexmoor {

// The blow struck with the FIGHT button inside the board: a slash, and then a scene of its own.
class ButtonBlow : public BattleObject {
public:
    ButtonBlow() { depth = -200; }

    void create() override;
    void step() final;
    void draw_end(Canvas& canvas) final;

protected:
    virtual void land() = 0;       // when the slash is over
    virtual void aftermath() = 0;  // in that frame and every later one

private:
    int age_ = 0;
};

}  // namespace vexmoor
