#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/image.h"

namespace platform {

// Lengths are in texels of the font's picture; `scale` turns them into the units drawn in.
struct BitmapFont {
    struct Glyph {
        Box source;
        Point offset;  // from the pen, which runs along the row's top
        double advance = 0;
    };

    Image image;
    double scale = 1;
    double line_height = 0;
    std::unordered_map<char32_t, Glyph> glyphs;

    // A letter that the font lacks shows as a question mark, which every font has.
    const Glyph& glyph(char32_t letter) const;

    // Of the widest row, scaled. '#' and '\n' both break the row.
    double width(std::u32string_view text) const;
};

std::vector<std::u32string_view> split_rows(std::u32string_view text);

}  // namespace platform
