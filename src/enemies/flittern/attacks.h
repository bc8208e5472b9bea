#pragma once

#include "battle/bullet.h"
#include "battle/sway.h"

namespace vexmoor {

// It circles the board, and in its own time swings out, turns to the heart and dives.
class FlitternAttackBat : public Bullet {
public:
    explicit FlitternAttackBat(double angle);
    void create() override;

private:
    void fly() override;
    void circle();

    double angle_;
    double orbit_ = 0;
    double speed_ = 6;      // degrees a frame
    double orbitaim_ = 90;  // how far it is turned away from the heart
    int delay_ = 0;
    double swell_to_ = 1.1;
};

// A bat that weaves across the whole screen. `heading` is 1 for right and -1 for left.
class FlitternAttackSideways : public Bullet {
public:
    explicit FlitternAttackSideways(int heading);
    void create() override;

private:
    void fly() override { motion.set_vspeed(motion.vspeed() + 0.25 * weave_.next()); }

    Sway weave_{8, 15};
};

// A gust, which only shows which way the heart is being pushed.
class FlitternAttackWind : public Bullet {
public:
    explicit FlitternAttackWind(int heading);
    void create() override;

private:
    void fly() override;

    Sway weave_{6, 10};
};

}  // namespace vexmoor
