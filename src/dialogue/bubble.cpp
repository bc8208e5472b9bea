/*
 * Sizes a speech bubble to its line, draws it from corner pieces and filled blocks, and works out
 * how its letters sway. The constructor fixes width and height, and drawing derives its
 * coordinates from those two and the anchor. Wobble keeps one phase per letter, which moves on
 * each time that letter's offset is asked for.
 */
#include "dialogue/bubble.h"

#include "assets/sprites/interface.h"

namespace vexmoor {

namespace {
constexpr int wobble_step = 4;
}

Bubble::Bubble(const ParsedLine& line, const BitmapFont& font) : shape(line.bubbleshape) {
    std::u32string measured = line.text;
    for (const char32_t* code : {U"@1", U"@2", U"@3", U"@4", U"@5"}) {
        if (const auto at = measured.find(code); at != std::u32string::npos) measured.erase(at, 2);
    }
    const double width = font.width(measured);
    const int breaks = static_cast<int>(std::ranges::count(measured, U'#'));
    bubble_width = std::clamp(width, 63.0, 999.0);
    // Counted in units of 20 pixels. Without a tail below, a width of 150 gives 2 units for one
    // '#' and 3 for three.
    bubble_height = shape == BubbleShape::tail_below ? 3 : std::max(breaks, width > 120 ? 2 : 1);
}

void Bubble::draw(Canvas& canvas, Point anchor) const {
    const double w = bubble_width;
    const double h = 20.0 * bubble_height;
    const auto piece = [&](Sprite sprite, Point at) { canvas.sprite(sprite, 0, anchor + at); };
    const auto block = [&](Point from, Point to, Color color) {
        canvas.rectangle(anchor + from, anchor + to, color);
    };

    piece(spr_Bubble_LCorner, {38, -35});
    piece(spr_Bubble_B_LCorner, {38, h - 32});
    piece(spr_Bubble_RCorner, {31 + w, -35});
    piece(spr_Bubble_B_RCorner, {33 + w, h - 29});
    block({38, -48}, {32 + w, h - 17}, colors::white);
    block({26, -35}, {47 + w, h - 32}, colors::white);
    block({36, -50}, {34 + w, -49}, colors::black);
    block({36, h - 16}, {34 + w, h - 15}, colors::black);
    block({24, -35}, {25, h - 32}, colors::black);
    block({48 + w, -34}, {49 + w, h - 32}, colors::black);
    if (shape == BubbleShape::tail_left) piece(spr_Bubble_Tail01, {26, h / 2 - 32});
    if (shape == BubbleShape::tail_below) piece(spr_Bubble_Tail02, {70, h - 16});
}

Point Wobble::advance(std::size_t letter) {
    constexpr std::array<Point, 8> circle{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    if (letter >= animatepos_.size()) animatepos_.resize(letter + 1);
    int& phase = animatepos_[letter];
    const Point offset = circle.at(phase / 10);
    // The reset keeps phase / 10 within the circle's eight points: 72 still reads point 7, then
    // becomes 4.
    phase = (phase > 70 ? 0 : phase) + wobble_step;
    return offset;
}

void Wobble::spread_to(std::size_t letters) {
    while (animatepos_.size() < letters) {
        // Phases wrap at a full turn of 80: after 72 come 76 and 0.
        animatepos_.push_back(animatepos_.empty() ? 0 : (animatepos_.back() + wobble_step) % 80);
    }
}

}  // namespace vexmoor
