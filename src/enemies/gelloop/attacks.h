#pragma once

#include "battle/bullet.h"
#include "battle/sway.h"

namespace vexmoor {

// One of a pair of blobs that cross and recross as they fall.
class GelloopAttack01 : public Bullet {
public:
    static constexpr int pattern = 0;

    explicit GelloopAttack01(int side);

private:
    void fly() override;

    Sway sway_;
};

// Hides the falling blobs above and below the board.
class GelloopBattleDrawHandler : public BattleObject {
public:
    GelloopBattleDrawHandler() { depth = -40; }
    void draw(Canvas& canvas) override;
};

// A blob that jumps across the board.
class GelloopAttack03 : public Bullet {
public:
    static constexpr double floor = 373;

    GelloopAttack03();

    void create() override { jump_.set(15); }
    void animation_end() override;

private:
    enum class Flight { resting, thrown, slowing, dropping };

    void fly() override;
    void jump();
    void splash();

    Flight flight_ = Flight::resting;
    Alarm jump_{*this, [this] { jump(); }};
    Alarm gravity_{*this, [this] { flight_ = Flight::slowing; }};
};

// A harmless drop of its splash.
class GelloopAttack03_BounceEffect : public Bullet {
public:
    GelloopAttack03_BounceEffect() : Bullet({}, {}) {}

    void create() override;
    void draw(Canvas& canvas) override;

private:
    void fly() override;
};

}  // namespace vexmoor
