#pragma once

#include <string_view>
#include <vector>

#include "core/state.h"
#include "platform/asset_name.h"
#include "platform/color.h"

namespace vexmoor {

struct PlacedLetter {
    char32_t letter = U' ';
    Point offset;  // from the start of the first row
    Color color;
};

struct Spacing {
    int pitch = 8;
    int row_height = 18;
    Color ink = colors::white;
};
inline constexpr Spacing bubble_spacing{9, 20, colors::black};

// Letters stand at a fixed pitch whatever their width; only Tallpin's font has its own spacing.
std::vector<PlacedLetter> lay_out(std::u32string_view text, Font font, const Spacing& spacing);

// Where the text of a box at the bottom of the view begins, and how it is enlarged.
struct TextPlace {
    Point start;  // in the view's pixels
    double scale = 1;
    Spacing spacing = {};
    bool framed = false;  // the box draws its own frame
    bool jitters = false;
};

TextPlace text_place(Room room, bool indented, ShopSection shop_section, BattleSet battleset);

}  // namespace vexmoor
