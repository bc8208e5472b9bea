/*
 * Drives the cursor of a talk menu around its options, opens an answer after each move and expects
 * the prompt back with the cursor where it was, until x closes it.
 */
#include "dialogue/talk_menu.h"

#include <gtest/gtest.h>

#include "dialogue/textbox.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

using enum Key;

TEST(TalkMenu, TheCursorKeepsToTheOptionsAndThePromptReturnsAfterEachAnswer) {
    Play play;
    play.stage({});
    multi_dialog(play.game(), {{{"A", 24.1}, {"B", 24.2}, {"C", 24.3}, {}}}, 24);
    // The options stand as A and B over C and a gap. Down from B and right from C lead into the
    // gap, so the cursor stays.
    const std::vector<std::pair<Key, Pointer>> moves{{left, 24.1}, {right, 24.2}, {down, 24.2},
                                                     {left, 24.1}, {down, 24.3},  {right, 24.3},
                                                     {down, 24.3}, {up, 24.1}};
    for (const auto& [key, answer] : moves) {
        play.press(key);
        play.press(z);
        EXPECT_EQ(play.text()->pointer, answer);
        play.press(x);  // only skips, while an answer runs
        play.read_text();
        ASSERT_NE(play.text(), nullptr);
        EXPECT_EQ(play.text()->pointer, 24);
        EXPECT_TRUE(play.text()->is_at_top());
    }
    play.press(x);
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_TRUE(play.player().move);
}

}  // namespace
}  // namespace vexmoor
