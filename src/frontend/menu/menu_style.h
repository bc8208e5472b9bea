#pragma once

// The look that the title menu's screens share.

#include <string>
#include <string_view>

#include "assets/fonts.h"
#include "core/game.h"

namespace vexmoor {

inline constexpr double menu_centre = screen_size.width / 2.0;
inline constexpr double menu_row_height = 30;

constexpr Color menu_theme(bool selected) { return selected ? colors::yellow : colors::white; }

// Text set one letter at a time, at an even pitch.
struct Lettering {
    Font font = fnt_MainBig;
    double pitch = 15;
    double scale = 1;
    double shiver = 1;  // each letter strays by up to this much, afresh in every frame
    Color color = colors::white;
    bool centred = true;  // each row about x; otherwise it starts there
};
void draw_letters(Game& game, std::u32string_view text, Point at, const Lettering& style = {});

// As much of a name as fits on one row: the ini file may hold anything.
std::u32string shown_name(std::string_view name);

// The nave, dimmed so that text can run over it.
void draw_backdrop(Canvas& canvas);
void draw_button(Canvas& canvas, std::string_view label, Point top_centre, bool selected);
void draw_small_print(Canvas& canvas, std::string_view text, double alpha = 1);

}  // namespace vexmoor
