#pragma once

#include <map>
#include <vector>

#include "battle/heart.h"

namespace vexmoor {

// Steers the heart by where the bullets will be if they go on as in the last frame.
class Dodger {
public:
    Point way_out(const BattleHandler& battle, const HeartMain& heart);

private:
    struct Threat {
        Box box;
        Point speed;
    };

    std::vector<Threat> watch(const World& world);

    // By serial, since a bullet that is gone leaves its memory to new ones.
    std::map<long, Point> last_seen_;
};

}  // namespace vexmoor
