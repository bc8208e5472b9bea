#pragma once

#include <cstdint>

#include "platform/image.h"

namespace platform {

// A picture kept as runs of one colour, in a small share of the memory that its pixels would take.
class PackedImage {
public:
    // The columns of a wider picture that begin at `left`.
    PackedImage(const Image& strip, int left, int width);

    Size size() const { return size_; }
    Color at(int x, int y) const;  // transparent outside the picture
    Image unpacked() const;

private:
    struct Run {
        Color color;
        std::uint32_t end;  // the pixels in this run and all before it
    };

    Size size_;
    std::vector<Run> runs_;
};

}  // namespace platform
