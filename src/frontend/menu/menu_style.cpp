/*
 * Draws the parts that the title menu's screens have in common. Messages and names are set letter
 * by letter so that each letter can shiver, while button labels and small print go to the canvas
 * as whole strings.
 */
#include "frontend/menu/menu_style.h"

#include "assets/sprites/title.h"
#include "platform/text.h"

namespace vexmoor {

void draw_letters(Game& game, std::u32string_view text, Point at, const Lettering& style) {
    const TextStyle ink{.color = style.color, .scale = style.scale, .halign = Align::centre};
    for (const std::u32string_view row : split_rows(text)) {
        const double width = style.pitch * static_cast<double>(row.size());
        // The pen marks the middle of a letter, so it starts half a pitch inside the row: four
        // letters of pitch 15 about x 320 span 290 to 350 and start at 297.5.
        Point pen{at.x + (style.pitch - (style.centred ? width : 0)) / 2, at.y};
        for (const char32_t letter : row) {
            const Point stray{game.random.real(0, style.shiver), game.random.real(0, style.shiver)};
            game.canvas.text(style.font, encode_utf8({&letter, 1}), pen + stray, ink);
            pen.x += style.pitch;
        }
        at.y += menu_row_height;
    }
}

std::u32string shown_name(std::string_view name) {
    constexpr std::size_t longest_shown = 10;
    // Cut after decoding, so the limit counts letters and splits no UTF-8 sequence.
    std::u32string letters = decode_utf8(name).substr(0, longest_shown);
    // A '#' would start a new row.
    std::ranges::replace(letters, U'#', U'?');
    return letters;
}

void draw_backdrop(Canvas& canvas) { canvas.sprite(spr_MenuBackground, 0, {}, {.alpha = 0.3}); }

void draw_button(Canvas& canvas, std::string_view label, Point top_centre, bool selected) {
    canvas.text(fnt_MainBig, label, top_centre,
                {.color = menu_theme(selected), .halign = Align::centre});
    if (!selected) return;
    const double reach = canvas.text_width(fnt_MainBig, label) / 2;
    canvas.rectangle(top_centre + Point{-reach, 32}, top_centre + Point{reach - 1, 33},
                     colors::yellow, 0.5);
}

void draw_small_print(Canvas& canvas, std::string_view text, double alpha) {
    canvas.text(fnt_MiniMars, text, {menu_centre, 458},
                {.color = colors::grey, .alpha = alpha, .halign = Align::centre});
}

}  // namespace vexmoor
