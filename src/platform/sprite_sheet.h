#pragma once

#include <optional>

#include "platform/image.h"

namespace platform {

// A sprite's frames, side by side in one picture.
struct SpriteSheet {
    Image image;
    Size size;  // of one frame
    int frames = 1;
    Point origin;
    Box box;                    // the collision box, from the frame's top left
    std::optional<Image> mask;  // laid out like the frames; collides where it is not transparent

    // A real frame number, floored and wrapped both ways.
    int frame_at(double number) const {
        const double wrapped = std::fmod(std::floor(number + ramp_tolerance), frames);
        return static_cast<int>(wrapped < 0 ? wrapped + frames : wrapped);
    }
};

}  // namespace platform
