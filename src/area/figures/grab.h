#pragma once

#include "core/object.h"

namespace vexmoor {

// The caretaker lifting the player off the floor. One picture stands in for both of them, who are
// hidden for as long as it exists.
class VelisaDallowGrab : public Object {
public:
    void create() override;
    void step() override;
    void animation_end() override;
    void destroyed() override { show_both(true); }

    void let_go();  // until then she holds him up

private:
    void show_both(bool shown) const;

    bool holding_ = true;
};

}  // namespace vexmoor
