#pragma once

#include <vector>

#include "core/basics.h"
#include "dialogue/markup.h"
#include "platform/bitmap_font.h"
#include "platform/canvas.h"

namespace vexmoor {

// An enemy's speech bubble, sized to a whole line. Everything is placed from its anchor.
struct Bubble {
    static constexpr Point text_start{30, -40};

    Bubble(const ParsedLine& line, const BitmapFont& font);

    Box outline() const { return {24, -50, 50 + bubble_width, -14 + 20.0 * bubble_height}; }
    void draw(Canvas& canvas, Point anchor) const;

    BubbleShape shape;
    double bubble_width = 0;
    int bubble_height = 0;
};

// Each letter of a bubble circles its place, from the frame in which it is first shown.
class Wobble {
public:
    Point advance(std::size_t letter);
    // After a skip, the letters that appear all at once carry on the wave of those before them.
    void spread_to(std::size_t letters);

private:
    std::vector<int> animatepos_;  // tenths of an eighth of a turn
};

}  // namespace vexmoor
