#pragma once

#include "core/basics.h"
#include "platform/canvas.h"

namespace vexmoor {

class BattleHandler;

// The strip under the board: name, LV and HP, and the command buttons.
class Hud {
public:
    explicit Hud(const BattleHandler& battle) : battle_(battle) {}

    void draw(Canvas& canvas) const;
    void step() { ++frames_; }

    bool shows_name = true;
    bool showbutton = true;

private:
    void draw_status(Canvas& canvas) const;
    void draw_buttons(Canvas& canvas) const;
    double mercy_flash() const;

    const BattleHandler& battle_;
    int frames_ = 0;
};

}  // namespace vexmoor
