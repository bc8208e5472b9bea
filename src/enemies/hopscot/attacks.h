#pragma once

#include <functional>

#include "battle/bullet.h"

namespace vexmoor {

// A bead of spawn that hops after the heart, faster each time.
class HopscotAttackDot : public Bullet {
public:
    HopscotAttackDot();
    void create() override;

private:
    void fly() override;
    void hop();
    void pause();
    void head_for_heart(Point scatter, double speed);

    double speednew_ = 2;
    Alarm hop_{*this, [this] { hop(); }};
    Alarm pause_{*this, [this] { pause(); }};
};

using OnTaste = std::function<void()>;  // called while a tongue touches the heart

// Marks where the tongue will strike, a second before it does.
class HopscotAttackFlashingTongue : public Bullet {
public:
    explicit HopscotAttackFlashingTongue(OnTaste on_taste);
    void create() override;
    void destroyed() override;

private:
    void strike();

    OnTaste on_taste_;
    Alarm strike_{*this, [this] { strike(); }};
};

// Shoots across the board, spits and draws back. If it leaves no saliva, the turn is cut short.
class HopscotTongue : public Bullet {
public:
    void create() override;

protected:
    HopscotTongue(Facing way, double xvar, OnTaste on_taste);

private:
    void fly() override;
    void hit_heart() override;
    void retract();
    void spit();
    void vanish();

    Facing way_;
    double xvar_;  // where it starts to brake
    OnTaste on_taste_;
    bool done_ = false;  // it has come to rest
    bool reverse_ = false;
    int frames_retracting_ = 0;
    Alarm spit_{*this, [this] { spit(); }};
    Alarm draw_back_{*this, [this] { reverse_ = true; }};
    Alarm vanish_{*this, [this] { vanish(); }};
};

class HopscotAttackTongueRight : public HopscotTongue {
public:
    HopscotAttackTongueRight(double xvar, OnTaste on_taste)
        : HopscotTongue(Facing::right, xvar, std::move(on_taste)) {}
};

class HopscotAttackTongueLeft : public HopscotTongue {
public:
    HopscotAttackTongueLeft(double xvar, OnTaste on_taste)
        : HopscotTongue(Facing::left, xvar, std::move(on_taste)) {}
};

// Flies at the heart and ricochets. The first two of a tongue's three wear out.
class HopscotAttackSaliva : public Bullet {
public:
    HopscotAttackSaliva(int num, double angle);
    void create() override { launch_.set(15 + 5 * num_); }

private:
    void fly() override;
    void launch();
    void rebound(void (Motion::*set_speed)(double), double speed);
    bool is_spent() const { return bounce_ >= (num_ < 2 ? 8 : 99); }

    int num_;
    int bounce_ = 0;
    Alarm launch_{*this, [this] { launch(); }};
};

}  // namespace vexmoor
