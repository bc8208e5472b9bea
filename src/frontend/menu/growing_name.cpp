/*
 * Swells a centred name by a speed that builds until the scale reaches brakes_at and then falls to
 * zero; at the limit growth stops, whatever speed is left.
 */
#include "frontend/menu/growing_name.h"

#include "frontend/menu/menu_style.h"

namespace vexmoor {

void GrowingName::draw(Game& game) const {
    draw_letters(game, letters_, {menu_centre, top_},
                 {.pitch = 20 * txtscale_ - 7, .scale = txtscale_, .shiver = 1.5 * txtscale_});
}

void GrowingName::grow(const Growth& growth) {
    if (txtscale_ < growth.limit) txtscale_ += inc_spd_;
    if (txtscale_ < growth.brakes_at) {
        // Once braking has begun, only release_brake lets the speed rise again.
        if (!slowstop_) inc_spd_ += growth.acceleration;
    } else if (inc_spd_ > 0) {
        slowstop_ = true;
        inc_spd_ = std::max(0.0, inc_spd_ - growth.braking);
    }
}

}  // namespace vexmoor
