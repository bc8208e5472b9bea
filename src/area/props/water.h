#pragma once

#include "core/object.h"

namespace vexmoor {

// One cell of a channel, whose rows are light and dark by turns. It picks its picture from the
// cells above it and to its left, so maps place water row by row, from the left.
class TempleWater : public Object {
public:
    TempleWater();

    void room_start() override;

private:
    bool is_light() const;
    void pick_edge(Point outward, Sprite light, Sprite dark);
};

// Stands unseen beside a channel's first row, and says how that row begins.
class TempleWaterTileSign : public Object {
public:
    TempleWaterTileSign();
};
class TempleWaterLightTileSign : public TempleWaterTileSign {};
class TempleWaterDarkTileSign : public TempleWaterTileSign {};

class TempleWaterOverflow : public Object {
public:
    TempleWaterOverflow();
};

class TempleFountain : public Object {
public:
    TempleFountain();
};

}  // namespace vexmoor
