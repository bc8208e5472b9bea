#include "overworld/fade_out.h"

#include "overworld/game_start.h"

namespace vexmoor {

FadeOut::FadeOut() {
    persistent = true;
    depth = -9999;
}

void FadeOut::draw_gui_end(Canvas& canvas) {
    freeze_player(game());
    canvas.cover(colors::black, alpha_);
    alpha_ = approach(alpha_, 0, 0.05);
    if (alpha_ == 0) destroy();
}

// In a new game he is still unseen, and is freed when he has got up.
void FadeOut::destroyed() {
    if (!world().any<IvrelMainFall>()) free_player(game());
}

}  // namespace vexmoor
