/*
 * Turns marked-up text into placed, coloured letters, and picks where a box's text starts in each
 * room. lay_out walks the text once with a pen: codes change the colour or the row, and other
 * letters are recorded before the pen moves on. Its offsets are unscaled; the scale comes
 * separately from text_place.
 */
#include "dialogue/layout.h"

#include "assets/fonts.h"

namespace vexmoor {

namespace {

Color coded_color(char32_t digit, Color ink) {
    const std::array<Color, 6> by_digit{
        ink, colors::yellow, colors::grey, Color{128, 0, 128}, Color{241, 206, 180}, colors::red};
    return by_digit.at(digit - U'0');
}

int tallpin_advance(char32_t letter, char32_t next) {
    return (next == U' ' ? 8 : 12) - (letter == U'I' ? 6 : 0);
}

}  // namespace

// Colour codes take up no room, while an '@' that opens none is not drawn but leaves a gap.
std::vector<PlacedLetter> lay_out(std::u32string_view text, Font font, const Spacing& spacing) {
    std::vector<PlacedLetter> letters;
    letters.reserve(text.size());
    Point pen{0, font == fnt_Brek ? 3.0 : 0.0};
    Color color = spacing.ink;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t letter = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : U'\0';
        if (letter == U'@' && next >= U'0' && next <= U'5') {
            color = coded_color(next, spacing.ink);
            ++i;
            continue;
        }
        if (letter == U'#') {
            // Starts one advance left of the margin, because the step below still moves the pen:
            // -8 + 8 = 0 at the default pitch.
            pen = {font == fnt_Tallpin ? -12.0 : -spacing.pitch, pen.y + spacing.row_height};
        } else if (letter != U'@') {
            letters.push_back({letter, pen, color});
        }
        pen.x += font == fnt_Tallpin ? tallpin_advance(letter, next) : spacing.pitch;
    }
    return letters;
}

TextPlace text_place(Room room, bool indented, ShopSection shop_section, BattleSet battleset) {
    const Point usual{indented ? 85.0 : 30.0, 170};
    // The 640x480 rooms double the text, except in the encounter where nobody comes.
    const bool is_small = battleset == BattleSet::nobodycame;
    const double scale = is_small ? 1 : 2;
    const bool beside_list =
        shop_section == ShopSection::wares || shop_section == ShopSection::topics;
    switch (room) {
        case rm_Battle:
            // Unindented text starts at (30, 170 - 35) * 2 = (60, 270), doubled even where the
            // scale is 1.
            return {.start = (usual + Point{0, -35}) * 2, .scale = scale, .jitters = !is_small};
        case rm_Gameover: return {.start = (usual + Point{15, -20}) * 2, .scale = scale};
        case rm_Shop: return {.start = {beside_list ? 230.0 : 15.0, 133}};
        case rm_Intro: return {.start = usual + Point{20, -10}, .spacing = {.pitch = 9}};
        default: return {.start = usual, .framed = true};
    }
}

}  // namespace vexmoor
