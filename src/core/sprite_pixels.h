#pragma once

#include "core/basics.h"
#include "platform/sprite_sheet.h"

namespace vexmoor {

// One pixel of a sprite's picture, counted from its top left; transparent outside it. The picture's
// number wraps as it does in drawing. Every sheet is in memory already, so nothing is cached.
inline Color sprite_getpixel(const SpriteSheet& sheet, int picture, int x, int y) {
    return sheet.picture(picture).at(x, y);
}

}  // namespace vexmoor
