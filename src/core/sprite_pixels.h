#pragma once

#include "core/basics.h"
#include "platform/sprite_sheet.h"

namespace vexmoor {

// One pixel of a sprite's picture, counted from its top left; transparent outside it. The picture's
// number wraps as it does in drawing. Every sheet is in memory already, so nothing is cached.
inline Color sprite_getpixel(const SpriteSheet& sheet, int picture, int x, int y) {
    if (x < 0 || x >= sheet.size.width) return colors::clear;
    return sheet.image.at(sheet.frame_at(picture) * sheet.size.width + x, y);
}

}  // namespace vexmoor
