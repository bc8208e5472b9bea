#pragma once

#include "battle/enemy_body.h"

namespace vexmoor {

// He squats on the board's top edge, and rises and falls with it.
class HopscotBody : public EnemyBody {
public:
    HopscotBody();

    void step() override;
    void draw(Canvas& canvas) override { draw_at(canvas, {x, board_top() - 60}); }
};

// It drifts about on the body, and is carried along by its shake.
class HopscotHead : public EnemyBody {
public:
    HopscotHead();

    void create() override;
    void step() override {}
    void end_step() override;
    void draw(Canvas& canvas) override;

private:
    void drift();
    void change_course();

    Point corner_;  // the lower left of the box that it drifts in
    Point course_;
    Alarm drift_{*this, [this] { drift(); }};
    Alarm change_course_{*this, [this] { change_course(); }};
};

}  // namespace vexmoor
