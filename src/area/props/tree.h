#pragma once

// The three layers of the Wick Tree.

#include "core/object.h"

namespace vexmoor {

// The back of the crown, which rises over everything.
class OverworldTreeBack : public Object {
public:
    OverworldTreeBack();
};

// The trunk. Once its scene lets go of the camera, it pans up into the crown and later back down.
class OverworldTreeMiddle : public Object {
public:
    OverworldTreeMiddle();

    void step() override;

private:
    bool ghost_has_camera() const;
};

// The near boughs. They hold the player until the scene is under way, and cover him once it is
// over.
class OverworldTreeMiddle_Front : public Object {
public:
    void create() override;
    void step() override;

private:
    void check_cover();

    Alarm check_cover_{*this, [this] { check_cover(); }};
};

}  // namespace vexmoor
