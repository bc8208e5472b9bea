#pragma once

#include "battle/bullet.h"
#include "battle/sway.h"

namespace vexmoor {

class WispergaleBody;

// It gathers beside the board and flies at the heart, fading as it comes but no less harmful.
class GooBallSpinAttack : public Bullet {
public:
    GooBallSpinAttack();
    void create() override;

private:
    void fly() override;
    void hit_heart() override;

    double maxspd_ = 0;
    int age_ = 0;
    bool hit_ = false;
};

// One strike down one lane. It only changes the body's picture, whose shape is what hurts.
class WispergaleBattleTentacleAttack : public Object {
public:
    static constexpr int lanes = 5;

    WispergaleBattleTentacleAttack(Handle<WispergaleBody> body, int lane)
        : body_(std::move(body)), attack_var_(lane) {}

    void create() override;
    void step() override;

private:
    Handle<WispergaleBody> body_;
    int attack_var_;
    int age_ = 0;
};

class WispergaleEctoplasmDrip : public Bullet {
public:
    explicit WispergaleEctoplasmDrip(double amount);

    void create() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_end(Canvas& canvas) override { draw_self(canvas); }

private:
    void fly() override;

    double amount_;  // of gravity
    double fall_speed_ = 1;
    int age_ = 0;
};

// The goo that the drips come from, along the board's ceiling. Touching it ends the turn.
class WispergaleEctoplasmLiquid : public Bullet {
public:
    WispergaleEctoplasmLiquid();

    void create() override { image_speed = random().sign(); }
    void draw(Canvas& /*canvas*/) override {}
    void draw_end(Canvas& canvas) override;

private:
    void fly() override;
    void hit_heart() override;

    Sway wave_{16, 20};
};

// It slides out from behind him, and waits there for the throw.
class WispergaleKnifeAttack : public Bullet {
public:
    explicit WispergaleKnifeAttack(int placement);

    void create() override;
    void draw_gui_end(Canvas& canvas) override;

    void throw_at_heart();

private:
    void fly() override;

    int action_;
    double knife_speed_ = 0;
    int age_ = 0;
};

}  // namespace vexmoor
