#pragma once

#include "core/object.h"

namespace vexmoor {

class CollisionMask : public Object {
public:
    CollisionMask() { depth = -1000; }
};

// A diagonal wall, which the player slides along. It fills one half of its rectangle.
template <Area::Fill half>
class Slope : public Object {
public:
    void create() override {
        if (area) area->fill = half;
    }
};
class Slope1 : public Slope<Area::Fill::lower_right> {};
class Slope2 : public Slope<Area::Fill::lower_left> {};
class Slope3 : public Slope<Area::Fill::upper_right> {};
class Slope4 : public Slope<Area::Fill::upper_left> {};

// A prop that puts the player back where he stood whenever he walks into it.
class Obstacle : public Object {
public:
    bool solid = true;
};

}  // namespace vexmoor
