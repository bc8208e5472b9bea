#pragma once

#include <optional>

#include "platform/image.h"

namespace platform {

// A sprite's frames, side by side in one picture. A long strip is wrapped into rows.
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
    // Where that frame's top left lies in the picture.
    Point corner_of(double number) const {
        const int frame = frame_at(number);
        const int columns = image.size.width / size.width;
        const int row = frame / columns;
        return {1.0 * (frame % columns) * size.width, 1.0 * row * size.height};
    }
};

}  // namespace platform
