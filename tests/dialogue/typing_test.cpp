/*
 * Times the typing of dialogue lines frame by frame and checks what pauses, voices, skipping and
 * confirming do to it. The fixture spawns a Prompter that supplies lines in the battle's place, so
 * say() fills those lines before it opens the box. Tests then let frames pass or press keys and
 * read the shown text, frame counts and blips. The layout test at the end calls lay_out directly.
 */
#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "dialogue/layout.h"
#include "dialogue/textbox.h"
#include "harness/play.h"

namespace vexmoor {
namespace {

// Stands in for the battle, which is the one table whose lines come from code.
struct Prompter : Object, BattleGate {
    Lines DialogPointer_Battle(Pointer) override { return lines; }
    bool shows_item_text() const override { return false; }
    bool lets_text_run() const override { return runs; }
    bool lets_text_close() const override { return closes; }
    Point bubble_anchor(int) const override { return {100, 100}; }
    void attack_end() override { ++attacks_ended; }

    Lines lines;
    bool runs = true;
    bool closes = true;
    int attacks_ended = 0;
};

struct Typing : testing::Test {
    Typing() {
        play.stage({});
        prompter = &play.world().spawn<Prompter>();
    }
    Textbox& say(const std::vector<std::string>& lines, Skip skip = Skip::allowed) {
        prompter->lines.clear();
        for (const std::string& line : lines) prompter->lines.push_back({line});
        return dialogexec(play.game(), 0, skip);
    }
    int frames_to_type() {
        // One frame has to pass before typed() can speak for a new line; it is counted by the 1
        // added below.
        play.wait();
        return 1 + play.wait_until([&] { return play.text()->typing.typed(); });
    }
    int blips(Sound sound) const { return play.game().audio.times_played(sound); }

    Play play;
    Prompter* prompter;
};

TEST_F(Typing, VoicesAndPausesSetHowLongALineTakes) {
    // Eight characters take 9 frames, and @1 and # use a frame per character like letters. A ^1
    // adds 4 frames however often it is repeated in a row, ^2 adds 19 and ^3 adds 101, so
    // ab^1cde^2fgh takes 9 + 4 + 19 = 32.
    for (const auto& [line, frames] :
         std::vector<std::pair<std::string, int>>{{"[b:0]abcdefgh", 9},
                                                  {"[b:nobody]abcdefgh", 9},
                                                  {"[b:0]ab@1c#de", 9},
                                                  {"[b:0]abc^1defgh", 9 + 4},
                                                  {"[b:0]abc^1^1^1defgh", 9 + 4},
                                                  {"[b:0]ab^1cde^2fgh", 9 + 4 + 19},
                                                  {"[b:t_slow]abcdefgh", 2 + 12},
                                                  {"[b:t_slowest]abcdefgh", 2 + 24},
                                                  {"[b:0]^3 abcdefgh", 101 + 9}}) {
        say({line});
        EXPECT_EQ(frames_to_type(), frames) << line;
    }
}

TEST_F(Typing, AVoiceBlipsInItsOwnSoundButNotThroughBlanks) {
    struct Case {
        const char* line;
        Sound sound;
        int blips;
    };
    // Voice f sounds for half of its eight letters; in the second case the two letters sound and
    // the six blanks do not.
    for (const Case& one :
         {Case{"[b:f]abcdefgh", snd_BlipD, 4}, Case{"[b:1]ab      ", snd_BlipB, 2},
          Case{"[b:t_slowest]ab  efgh", snd_BlipE, 8}}) {
        say({one.line});
        play.wait(60);
        EXPECT_EQ(blips(one.sound), one.blips) << one.line;
    }
    say({"[b:p]AB"});
    play.wait(2);
    EXPECT_EQ(play.text()->typing.font(), fnt_Tallpin);
}

TEST_F(Typing, ConfirmingCountsOnlyOnceTheLineIsTypedAndTheLastClosesTheBox) {
    const Avatar& player = *play.world().find<Avatar>();
    say({"first line", "second", "", "never shown"});
    play.press(Key::z);
    EXPECT_EQ(play.shown(), "f");
    EXPECT_FALSE(player.move);
    frames_to_type();
    play.press(Key::enter);
    frames_to_type();
    EXPECT_EQ(play.shown(), "second");
    // The empty third line ends the dialogue, so this confirm closes the box and the fourth line
    // is not reached.
    play.press(Key::z);
    EXPECT_TRUE(play.text() == nullptr && player.move && play.game().dialogue.aftertextbox);
    play.wait();
    EXPECT_FALSE(play.game().dialogue.aftertextbox);
}

TEST_F(Typing, SkippingShowsALineAtOnceWhereItIsAllowed) {
    play.hold(Key::x);
    say({"forbidden"}, Skip::forbidden);
    EXPECT_EQ(frames_to_type(), 10);

    say({"al^2lowed", "(skip)toggled", "still off", "(skip)on again"});
    EXPECT_EQ(frames_to_type(), 1);
    // Each (skip) flips the permission: off at the second line, untouched at the third, on again
    // at the fourth.
    for (const bool skipped : {false, false, true}) {
        play.press(Key::z);
        EXPECT_EQ(play.text()->typing.typed(), skipped) << play.shown();
        frames_to_type();
    }
}

TEST_F(Typing, AHoldIsSilentCannotBeSkippedAndStartsTheLineAgain) {
    say({"[b:t]^3 * Hello."});
    play.wait(2);
    play.hold(Key::shift);
    // After 101 frames only the hold has passed. In the next one the held shift shows the line
    // from its start, without the blank.
    play.wait(99);
    EXPECT_EQ(std::pair(play.shown(), blips(snd_BlipE)), std::pair(std::string(" "), 0));
    play.wait();
    EXPECT_EQ(play.shown(), "* Hello.");
}

TEST_F(Typing, APauseCutShortBySkippingDoesNotCostTheNextLineItsOwn) {
    // The skip falls inside the ^2 pause. Any rest of it would lengthen the second line, whose 26
    // letters and ^1 take 27 + 4 = 31 frames.
    say({"a^2bcdef", "abcdefghijklmnopqrstuvwx^1yz"});
    play.wait(4);
    play.press(Key::x);
    play.hold(Key::z);
    play.wait();
    EXPECT_EQ(frames_to_type(), 27 + 4);
}

TEST_F(Typing, ALineThatWaitsForARequestIgnoresKeysAndRequestsPastTheEndAreHarmless) {
    Textbox& box = say({"(unclosable)(no_nextline)one", "(unclosable)(no_nextline)two"});
    // Keys cannot move the first line on, so reading ends there. The first request brings the
    // second line and the next one runs past the end.
    EXPECT_EQ(play.read_text(), std::vector<std::string>{"one"});
    for (const char* shown : {"two", ""}) {
        box.goto_nextline = true;
        play.wait(10);
        EXPECT_EQ(play.shown(), shown);
    }
    box.goto_nextline = true;
    play.wait();
    EXPECT_EQ(play.text(), nullptr);
}

TEST_F(Typing, TheBattleHoldsBackTextButNotBubblesAndLearnsOfTheLastConfirm) {
    // Both refusals stay in force below, so the bubble types and closes in spite of them.
    prompter->runs = prompter->closes = false;
    say({"narration"});
    play.wait(10);
    EXPECT_EQ(play.shown(), "");
    say({"`1(exit_att)[b:0]bubble"});
    EXPECT_EQ(play.read_text(), std::vector<std::string>{"bubble"});
    EXPECT_EQ(prompter->attacks_ended, 1);

    say({"[enemy_1]''`1beside it"});
    play.wait();
    EXPECT_EQ(play.world().count<Textbox>(), 2);
    say({"`2alone"});
    play.wait();
    EXPECT_EQ(play.world().count<Textbox>(), 1);
}

TEST_F(Typing, AnyJumbleOfCodesIsTypedToItsEndAndCloses) {
    constexpr std::array pieces{"^3", "^3 ",    "^1",  "^2", "^",     "3",       "@",  "@5",
                                "@9", "#",      "[b:", "]",  "[b:g]", "[enemy_", "`1", "`2",
                                "''", "(skip)", "a",   " ",  "\xff",  "é"};
    Random whim(1);
    for (int round = 0; round < 500; ++round) {
        std::string line;
        for (int i = whim.integer(0, 7); i > 0; --i) line += whim.pick(pieces);
        say({line});
        // The limit turns a box that never closes into a failure instead of an endless loop.
        for (int presses = 0; presses < 500 && play.text() != nullptr; ++presses) {
            play.press(whim.one_in(20) ? Key::x : Key::z);
        }
        ASSERT_EQ(play.text(), nullptr) << line;
    }
}

TEST(Layout, ColourCodesTakeNoRoomAndTallpinHasHisOwnSpacing) {
    // Codes vanish, even the lone @ at the end, and leave four letters. The yellow from @1 lasts
    // past the # until @0.
    const auto letters = lay_out(U"a@1b#c@0d@", fnt_MainDeterm, {});
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_TRUE(letters[1].offset == (Point{8, 0}) && letters[1].color == colors::yellow);
    EXPECT_TRUE(letters[2].offset == (Point{0, 18}) && letters[2].color == colors::yellow);
    EXPECT_EQ(letters[3].color, colors::white);
    // H, I, T and the blank advance by 12, 6, 8 and 12, so A starts at 38.
    EXPECT_EQ(lay_out(U"HIT A", fnt_Tallpin, {}).back().offset.x, 12 + 6 + 8 + 12);
}

}  // namespace
}  // namespace vexmoor
