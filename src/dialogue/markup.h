#pragma once

// A line of dialogue is text with codes in it, in this order, each of them optional:
//
//   [enemy_N]      the enemy slot that a speech bubble hangs from
//   ''             a bubble that lets other bubbles stay
//   `1  `2         a bubble with its tail at the left, or below
//   (unclosable)   confirming the last line does not close the box
//   (no_nextline)  only an outside request moves on from this line
//   (exit_att)     confirming the last line also ends the enemy's turn
//   [b:KEY]        the voice
//   (skip)         toggles whether typing can be skipped, from this line on
//   (wobbleless)   the bubble's letters stand still
//
// In the text, ^1 and ^2 pause for 5 and 20 frames, "^3 " holds for 100 and types the line again,
// @0 to @5 change the colour and # breaks the row.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

enum class BubbleShape { none = 0, tail_left = 1, tail_below = 2 };

enum class Pause { brief, lengthy, hold };

struct ParsedLine {
    std::u32string text;  // colour codes and '#' stay in it; they take their turn in typing
    std::string voice;    // the key alone
    int speech_bubble_enemy_choice = 0;
    bool dialogbubble = false;
    bool keeps_bubbles = false;
    BubbleShape bubbleshape = BubbleShape::none;
    bool text_roll = false;
    bool unclosable = false;
    bool no_nextline = false;
    bool exit_attack = false;
    bool toggles_skip = false;
    std::array<std::vector<int>, 3> pauses;  // by kind: the letter at which each falls, from 1
    std::vector<std::string_view> notes;     // for the debug output

    int length() const { return static_cast<int>(text.size()); }
};

// Any text at all parses; what is not understood is shown.
ParsedLine parse_line(std::string_view written);

// The line as it is typed again after its first hold.
std::string without_first_hold(std::string written);

}  // namespace vexmoor
