#pragma once

#include "battle/enemy_body.h"
#include "battle/sway.h"

namespace vexmoor {

// It swells and sinks on the spot, and reeks until it has been aired.
class GelloopBody : public EnemyBody {
public:
    GelloopBody();

    void create() override;
    void step() override;
    void animation_end() override;
    void draw(Canvas& canvas) override;

    void hold_breath() { holds_breath_ = true; }  // for the rest of this turn
    void lie_down();

private:
    static constexpr double breath_speed = 0.007;

    void breathe();
    void turn_breath();
    void reek();

    bool swelling_ = true;
    bool holds_breath_ = false;
    double yfall_ = breath_speed;
    Alarm turn_breath_{*this, [this] { turn_breath(); }};
    Alarm stench_{*this, [this] { reek(); }};
};

class GelloopStenchlines : public Object {
public:
    GelloopStenchlines();

    void create() override { vanish_.set(90); }
    void step() override;

private:
    Sway sway_{7, 15};
    Alarm vanish_{*this, [this] { destroy(); }};
};

}  // namespace vexmoor
