#pragma once

#include "battle/enemy_body.h"

namespace vexmoor {

class DummyBody : public EnemyBody {
public:
    DummyBody();
    void draw(Canvas& canvas) override { draw_at(canvas, {x, board_top() - 20}); }
};

// A piece that tumbles through the air and lands on the board's top edge.
class DummyPiece : public BattleObject {
public:
    void step() override;

protected:
    struct Flight {
        Point thrown;
        double gravity;
        double spin;
        double rests_above_board;
    };
    DummyPiece(Sprite picture, Flight flight);

private:
    Flight flight_;
};

class DummyHeadSeperated : public DummyPiece {
public:
    DummyHeadSeperated();
    void create() override;
};

class DummyBodySeperated : public DummyPiece {
public:
    DummyBodySeperated();
};

// The books that it stood on, which only drop.
class DummyBookStack : public BattleObject {
public:
    DummyBookStack();
    void step() override;

private:
    double fall_speed_ = 1;
    double fallen_ = 0;
};

}  // namespace vexmoor
