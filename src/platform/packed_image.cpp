#include "platform/packed_image.h"

namespace platform {

PackedImage::PackedImage(const Image& strip, int left, int width)
    : size_{width, strip.size.height} {
    std::uint32_t count = 0;
    for (int y = 0; y < size_.height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const Color color = strip.at(x, y);
            if (runs_.empty() || runs_.back().color != color) runs_.push_back({color, 0});
            runs_.back().end = ++count;
        }
    }
    runs_.shrink_to_fit();
}

Color PackedImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return colors::clear;
    const auto pixel = static_cast<std::uint32_t>(y * size_.width + x);
    return std::ranges::upper_bound(runs_, pixel, {}, &Run::end)->color;
}

Image PackedImage::unpacked() const {
    Image image{size_, {}};
    image.pixels.reserve(static_cast<std::size_t>(size_.width) * size_.height);
    for (const Run& run : runs_) image.pixels.resize(run.end, run.color);
    return image;
}

}  // namespace platform
