#pragma once

#include "battle/bullet.h"
#include "battle/sway.h"

namespace vexmoor {

inline constexpr int gelloop_blob_pairs = 0;
inline constexpr int gelloop_jumper = 1;

// One of a pair of blobs that cross as they fall.
class GelloopAttack01 : public Bullet {
public:
    explicit GelloopAttack01(Facing first_sway);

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

// A blob that crosses the board in leaps.
class GelloopAttack03 : public Bullet {
public:
    GelloopAttack03();
    void create() override;

private:
    enum class Phase { resting, launched, arcing, dropping };

    void fly() override;
    void jump();
    void arc();
    void land();

    Phase phase_ = Phase::resting;
    double floor_ = 0;
    Alarm jump_{*this, [this] { jump(); }};
    Alarm gravity_{*this, [this] { phase_ = Phase::arcing; }};
};

// A harmless speck of juice from a landing.
class GelloopAttack03_BounceEffect : public Bullet {
public:
    GelloopAttack03_BounceEffect() : Bullet({}, {}) {}
    void create() override;
    void draw(Canvas& canvas) override;

private:
    void fly() override;
};

}  // namespace vexmoor
