#pragma once

#include "core/object.h"

namespace vexmoor {

// Twenty frames from black after a game over, through the room change, with the player held.
class FadeOut : public Object {
public:
    FadeOut();

    void draw_gui_end(Canvas& canvas) override;
    void destroyed() override;

private:
    double alpha_ = 1;
};

}  // namespace vexmoor
