#pragma once

#include "core/object.h"

namespace vexmoor {

class SpriggOverworld;

enum class Haunting {
    steered = -1,  // a scene moves and removes him
    drift_away = 0,
    fall_on_flower = 1,
    take_fright = 3,
};

// The ghost on the map, for one appearance. Unless he is steered, he fades in from nothing.
class WispergaleOverworld : public Object {
public:
    explicit WispergaleOverworld(Haunting haunting);

    void create() override { xorigin_ = x; }
    void step() override;

    const Haunting choose_step;

private:
    void drift_away();
    void take_fright();
    void fall_on(SpriggOverworld& flower);
    void shake();
    void spin_flower();
    void leave();

    int timer_ = 0;
    double xorigin_ = 0;
    double incr_ = 0;  // how far he and the view shake
    bool choosejump_ = false;
    bool parked_ = false;  // he has faded through the floor, and only the shaking is left
    int spriggturn_ = 0;
    Alarm next_turn_{*this, [this] { spin_flower(); }};
    Alarm leave_{*this, [this] { leave(); }};
};

}  // namespace vexmoor
