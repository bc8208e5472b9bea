#pragma once

#include "core/object.h"

namespace vexmoor {

// Lives through every room: the window, quitting on a held Escape, the play-time clock and the
// touch keys.
class MainHandler : public Object {
public:
    MainHandler();

    void create() override;
    void room_start() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

private:
    void apply_window_size();
    void tick();

    bool touch_controls_ = false;
    int exittimer_ = -1;
    Alarm clock_{*this, [this] { tick(); }};
    // A window manager may not have resized the window yet when it is first centred.
    Alarm centre_again_{*this, [this] { game().window.wants_centring = true; }};
};

}  // namespace vexmoor
