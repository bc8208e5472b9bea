#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

struct Image {
    Size size;
    std::vector<Color> pixels;  // row after row, from the top

    // Transparent outside the picture.
    Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= size.width || y >= size.height) return colors::clear;
        return pixels[static_cast<std::size_t>(y) * size.width + x];
    }
};

// Both throw FatalError, naming the file.
Image load_png(const std::string& file);
void save_png(const Image& image, const std::string& file);

}  // namespace platform
