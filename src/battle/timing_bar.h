#pragma once

#include "battle/battle_object.h"
#include "battle/damage_display.h"

namespace vexmoor {

// FIGHT: a marker crosses the bar, and a strike does the more damage the nearer it is to the
// middle.
class HitboxBattleHandler : public BattleObject {
public:
    HitboxBattleHandler() { depth = -50; }

    void create() override;
    void step() override;
    void draw_end(Canvas& canvas) override;

    double hitloc() const { return hitloc_; }
    bool pressed() const { return strike_.has_value(); }

private:
    void attack_enemy();
    void run_marker();
    void blink();
    void swing();

    double hitloc_ = 0;
    double marker_speed_ = 0;
    int blinks_ = 0;
    int hitframe_ = 0;
    bool fail_attack_ = false;
    bool turn_began_ = false;
    double boxwidth_ = 1;
    double alphar_ = 1;
    std::optional<DamageDisplay> strike_;
    Alarm blink_{*this, [this] { blink(); }};
    Alarm swing_{*this, [this] { swing(); }};
};

}  // namespace vexmoor
