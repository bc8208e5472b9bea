/*
 * Builds a picture from the map's settings.
 */
#include "area/props/scenery.h"

namespace vexmoor {

void Scenery::configure(const Properties& settings) {
    sprite = game().assets.sprite_named(settings.text("sprite"));
    overworld_depth();
    // Read after overworld_depth, so that a depth given by the map wins.
    settings.read("depth", depth);
    settings.read("frame", image_index);
    settings.read("speed", image_speed);
    if (settings.has("flip") && settings.number("flip") != 0) image_xscale = -1;
}

}  // namespace vexmoor
