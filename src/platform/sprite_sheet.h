#pragma once

#include <vector>

#include "platform/packed_image.h"

namespace platform {

struct SpriteSheet {
    std::vector<PackedImage> pictures;  // one for each frame
    std::vector<PackedImage> masks;     // none, or likewise; they collide where not transparent
    Size size;                          // of one frame
    int frames = 1;
    Point origin;
    Box box;  // the collision box, from the frame's top left

    // A real frame number, floored and wrapped both ways.
    int frame_at(double number) const {
        const double wrapped = std::fmod(std::floor(number + ramp_tolerance), frames);
        return static_cast<int>(wrapped < 0 ? wrapped + frames : wrapped);
    }
    const PackedImage& picture(double number) const { return pictures[frame_at(number)]; }
};

}  // namespace platform
