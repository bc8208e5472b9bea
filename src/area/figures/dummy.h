#pragma once

#include "core/object.h"

namespace vexmoor {

// The training dummy on the map. Confirm starts its battle, at the one point of the story for it.
class OverworldDummy : public Object {
public:
    void create() override;
    void step() override { overworld_depth(); }
    void collide() override;

private:
    bool lesson_is_due() const;
};

}  // namespace vexmoor
