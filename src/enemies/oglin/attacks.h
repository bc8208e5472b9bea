#pragma once

#include "battle/bullet.h"

namespace vexmoor {

// It rolls across the board again and again, on a new row each time.
class OglinAttackRing : public Bullet {
public:
    OglinAttackRing();

    void create() override;
    void draw(Canvas& canvas) override;

private:
    void fly() override;
    void start_over();

    int heading_ = 1;
    double swell_to_ = 1.5;
};

// A small eye shows where it will be; then it opens wide, and hurts until it has shut.
class OglinAttackEye : public Bullet {
public:
    OglinAttackEye();

    void create() override;
    void draw(Canvas& canvas) override;

    bool sounds = false;  // one eye of each wave is heard opening

private:
    void fly() override;
    void hit_heart() override;
    void warn();
    void widen();
    void narrow();

    double warning_alpha_ = 0.5;
    double warning_scale_ = 0;
    bool open_ = false;
    bool closing_ = false;
};

}  // namespace vexmoor
