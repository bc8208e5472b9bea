/*
 * Lays out the speech bubbles in the script tables of six enemies and checks that each stays on
 * the screen, above the board and tall enough for its text. Lines without a bubble pass unchecked.
 * No turn is played, so the test itself sets the board's target before measuring.
 */
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "support/battle_play.h"

namespace vexmoor {
namespace {

void expect_on_screen(BattlePlay& play, const Line& line) {
    const Typewriter typing(parse_line(line.text));
    const ParsedLine& parsed = typing.line();
    if (!parsed.dialogbubble) return;
    const Bubble bubble(parsed, play.game().assets[typing.font()]);
    // The outline has to be moved to the anchor of the enemy this line picks before its edges can
    // be compared with the screen and the board.
    const Box box =
        bubble.outline().moved(play.handler().bubble_anchor(parsed.speech_bubble_enemy_choice));
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= screen_size.width) << line.text;
    EXPECT_LE(box.bottom, play.handler().board.target.top) << line.text;
    EXPECT_LE(std::ranges::count(parsed.text, U'#'), bubble.bubble_height) << line.text;
}

TEST(Enemies, BubblesHoldTheirRowsAndStayOnTheScreenAboveTheBoard) {
    // Oglin is listed twice because its bubbles must clear two different boards.
    const std::vector<std::tuple<BattleSet, std::string, Box>> speakers{
        {BattleSet::oglin, "oglin", resizeboard_small},
        {BattleSet::oglin, "oglin", resizeboard_large_2x},
        {BattleSet::sprigg, "sprigg", resizeboard_small},
        {BattleSet::dummy, "dummy", resizeboard_small},
        {BattleSet::flittern, "flittern", resizeboard_wide},
        {BattleSet::wispergale, "wispergale", resizeboard_small_tall_wisper},
        {BattleSet::gelloop, "gelloop", resizeboard_small}};
    for (const auto& [set, table, board] : speakers) {
        BattlePlay play;
        play.start(set);
        play.handler().board.target = board;
        for (const auto& [pointer, dialogue] : play.game().script.tables().at(table)) {
            for (const auto& [variant, lines] : dialogue) {
                for (const Line& line : lines) expect_on_screen(play, line);
            }
        }
    }
}

}  // namespace
}  // namespace vexmoor
