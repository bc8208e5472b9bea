#pragma once

#include "battle/enemy_body.h"
#include "battle/sway.h"

namespace vexmoor {

// It sits on the board's top edge, breathes, and smells.
class GelloopBody : public EnemyBody {
public:
    GelloopBody();

    void create() override;
    void step() override;
    void animation_end() override;
    void draw(Canvas& canvas) override;

    void do_trick();

    bool holds_breath = false;  // it slowly goes slack, for the trick

private:
    void breathe();
    void smell();

    Sway breath_{30, 20};
    double yfall_ = 0;  // by how much it sags in a frame
    Alarm smell_{*this, [this] { smell(); }};
};

class GelloopStenchlines : public Object {
public:
    GelloopStenchlines();
    void step() override;

private:
    Sway curl_{7, 15};
    int age_ = 0;
};

}  // namespace vexmoor
