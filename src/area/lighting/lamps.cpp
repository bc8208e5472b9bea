/*
 * Lets each lamp's size wander at random around its set size, and describes the result as a cut
 * for the darkness.
 */
#include "area/lighting/lamps.h"

namespace vexmoor {

void Lamp::configure(const Properties& settings) {
    settings.read("lightsize", lightsize);
    settings.read("lightstrength", lightstrength);
    settings.read("fluctuate_min", fluctuate_min);
    settings.read("fluctuate_max", fluctuate_max);
    settings.read("incr_amount", incr_amount);
}

void Lamp::step() {
    // The limits are applied before the random change, so a size may overshoot by one change: with
    // the defaults, up to 6.55 instead of 6.5.
    lightsize_main =
        std::min(std::max(lightsize_main, lightsize - fluctuate_min), lightsize + fluctuate_max);
    lightsize_main += random().real(-incr_amount, incr_amount);
}

LightCut Lamp::cut() const {
    const bool detailed = game().settings.quality == Quality::high;
    // The finer mask is twice as large, so a size of 6 becomes 3 to cover the same area.
    const double scale_size = detailed ? 2 : 1;
    return {detailed ? hq_mask_sprite_ : mask_sprite_, position(), lightsize_main / scale_size,
            lightstrength, image_angle};
}

void LightEmitterMask::configure(const Properties& settings) {
    Lamp::configure(settings);
    settings.read("rot_spd", rot_spd);
    // Without this setting both masks stay the round ones.
    if (!settings.has("mask_sprite")) return;

    constexpr std::string_view prefix = "spr_";
    const std::string& name = settings.text("mask_sprite");
    mask_sprite_ = game().assets.sprite_named(name);
    hq_mask_sprite_ = game().assets.sprite_named("spr_HQ" + name.substr(prefix.size()));
}

void LightEmitterMask::step() {
    Lamp::step();
    image_angle += rot_spd;
}

}  // namespace vexmoor
