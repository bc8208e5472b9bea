#pragma once

#include "battle/bullet.h"

namespace vexmoor {

// A warning seed. They hang in the air through the warning, then fly at the heart one at a time.
class SpriggAttackPellet : public Bullet {
public:
    SpriggAttackPellet();
    void create() override;

private:
    void fly() override;

    bool warned_ = false;
    int flown_ = 0;
};

// A piece of the hedge that closes in on the board, and comes apart before it gets there.
class SpriggAttackWall : public Bullet {
public:
    SpriggAttackWall();
    void create() override;

    bool scatter = false;

private:
    void fly() override;
    void come_apart();
};

}  // namespace vexmoor
