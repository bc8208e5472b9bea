#pragma once

// The two ways in which the map comes out of the dark when a game is taken up again.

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

// The fade-in after Continue, with the heart where the player will stand.
class GameContinueFadeOut : public Object {
public:
    GameContinueFadeOut();

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;
    void destroyed() override;

private:
    double fade_amount_ = 1;
};

}  // namespace vexmoor
