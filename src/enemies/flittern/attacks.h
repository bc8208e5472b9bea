#pragma once

#include <optional>

#include "battle/bullet.h"
#include "battle/sway.h"

namespace vexmoor {

// Circles the board, peels off in its own time, and dives at the heart.
class FlitternAttackBat : public Bullet {
public:
    explicit FlitternAttackBat(double angle);
    void create() override;

private:
    void fly() override;
    void pulse();
    void circle();

    Point centre_;
    double angle_;
    double orbit_ = 0;
    double orbit_speed_ = 6;  // degrees a frame
    double orbitaim_ = 90;    // how far it looks away from the heart
    double growth_ = 0.0025;
    bool peels_off_ = false;
    Alarm delay_{*this, [this] { peels_off_ = true; }};
};

// A bat that weaves across the screen against the wind.
class FlitternAttackSideways : public Bullet {
public:
    explicit FlitternAttackSideways(Facing wind);
    void create() override;

private:
    void fly() override;

    std::optional<Sway> weave_;
};

// A harmless gust that shows which way the wind blows.
class FlitternAttackWind : public Bullet {
public:
    explicit FlitternAttackWind(Facing wind);
    void create() override;

private:
    void fly() override;

    double heading_;
    std::optional<Sway> weave_;
};

}  // namespace vexmoor
