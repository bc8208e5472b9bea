/*
 * Checks the numbered flags and the settings file at their edges: what a new game resets, which
 * texts a numeric flag takes, and what unreadable settings turn into. Values are written in one
 * form and read back in another, so that both directions are covered.
 */
#include <map>

#include <gtest/gtest.h>

#include "harness/play.h"

namespace vexmoor {
namespace {

TEST(Flags, ANewGameResetsEverythingButTheName) {
    Flags flag;
    // Filled first, so that an entry which setvars passes over shows as 77. Entry 0, the name, is
    // the one where that is right.
    for (int index = 0; index < Flags::size; ++index) flag.set_spelled(index, "77");
    setvars(flag);

    std::map<int, std::string> expected{{0, "77"},
                                        {3, "rm_RuinsIntro"},
                                        {4, "1"},
                                        {5, "2"},
                                        {7, "1"},
                                        {8, "30"},
                                        {10, "20"},
                                        {18, "20"},
                                        {27, "Broken Stick"},
                                        {28, "Bandage"},
                                        {55, "5"},
                                        {90, "-1"}};
    for (int slot = 19; slot <= 26; ++slot) expected[slot] = "";
    for (int bag = 57; bag <= 68; ++bag) expected[bag] = "-1000";
    for (int index = 0; index < Flags::size; ++index) {
        // contains() is asked first, since operator[] alone would add an empty text for a missing
        // index, where "0" is expected.
        EXPECT_EQ(flag.spelled(index), expected.contains(index) ? expected[index] : "0") << index;
    }
}

TEST(Flags, NumbersAreSpelledExactlyAndNonsenseIsRefused) {
    Flags flag;
    EXPECT_TRUE(flag.set_spelled(12, "5.9"));
    // Each of these must leave the 5.9 from above in place. 1e999 is too large for a double, and
    // 5x has a number at its start but not to its end.
    for (const char* text : {"", "5x", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(flag.set_spelled(12, text)) << text;
    }
    EXPECT_EQ(flag[flag_ruins02_step], 5.9);
    EXPECT_EQ(flag.spelled(12), "5.9");
}

TEST(Settings, ReadBackAsWrittenAndBadValuesAsTheDefaults) {
    const Play play;
    const Settings chosen{Quality::very_high, -4, true, WindowSize::large};
    write_settings(play.game(), chosen);
    EXPECT_EQ(read_settings(play.game()), chosen);

    // write returns the error, so false means that the file was written. Each line holds a value
    // that is no valid choice, and each must fall back by itself to its default.
    ASSERT_FALSE(play.game().files.write(
        settings_file, "[Settings]\nGraphics=ULTRA\nDarkness=5\nVSync=0.5\nWindow Size=1e30\n"));
    EXPECT_EQ(read_settings(play.game()), Settings{});
}

TEST(Settings, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // /dev/null is not a folder, so nothing can be created below it, whoever runs the test.
    Play play({.files = "/dev/null/vexmoor"});
    ASSERT_EQ(play.warnings().size(), 1U);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "settings.ini", play.warnings()[0]);
    play.wait();
    play.press(Key::enter);
    EXPECT_EQ(play.world().frame(), 1);
}

}  // namespace
}  // namespace vexmoor
