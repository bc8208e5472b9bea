#pragma once

#include "core/object.h"

namespace vexmoor {

// About once in a minute and a half, something looks out of it.
class OverworldTempleWallCrack01 : public Object {
public:
    OverworldTempleWallCrack01();

    void step() override;

private:
    Alarm hide_{*this, [this] { image_index = 0; }};
};

}  // namespace vexmoor
