#pragma once

#include "platform/image.h"

namespace vexmoor {

// Changes of shade between the two halves of one of the small window's pixels, in a shot of the
// large window: how much finer than the small window it draws.
inline int fine_steps(const Image& shot) {
    int steps = 0;
    for (int y = 0; y < shot.size.height; ++y) {
        for (int x = 1; x < shot.size.width; x += 2) steps += shot.at(x, y) != shot.at(x - 1, y);
    }
    return steps;
}

}  // namespace vexmoor
