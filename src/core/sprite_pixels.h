#pragma once

#include "core/basics.h"
#include "platform/sprite_sheet.h"

namespace vexmoor {

// One pixel of a sprite's picture, counted from its top left; transparent outside it. The picture's
// number wraps as it does in drawing. Every sheet is in memory already, so nothing is cached.
inline Color sprite_getpixel(const SpriteSheet& sheet, int picture, int x, int y) {
    if (x < 0 || x >= sheet.size.width || y < 0 || y >= sheet.size.height) return colors::clear;
    const Point corner = sheet.corner_of(picture);
    return sheet.image.at(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
}

}  // namespace vexmoor
