/*
 * Stages a player on top of a text marker and checks when it opens. Signs wait for a key and the
 * right facing; the others open by themselves, depending on a flag that they then change.
 */
#include <gtest/gtest.h>

#include "dialogue/textbox.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

constexpr Box underfoot{80, 90, 120, 130};

TEST(Signs, AreReadFromTheirFrontAndTheClosingPressDoesNotReopenThem) {
    struct Case {
        Properties settings;
        Facing facing;
        bool opens;
    };
    // A sign's facing is the side it shows, so the player must look the opposite way: left is read
    // facing right, and a sign without the setting is read facing up.
    for (Case one : std::vector<Case>{{{}, Facing::up, true},
                                      {{}, Facing::down, false},
                                      {{{"facing", "left"}}, Facing::right, true},
                                      {{{"facing", "left"}}, Facing::up, false},
                                      {{{"any_dir", 1.0}}, Facing::left, true}}) {
        Play play;
        one.settings.set("pointer", -3.0);
        play.stage({marker("Readable", underfoot, one.settings)});
        play.player().dir = one.facing;
        play.press(Key::z);
        EXPECT_EQ(play.read_text(), one.opens
                                        ? std::vector<std::string>{"* You don't have enough GOLD."}
                                        : std::vector<std::string>{});
        EXPECT_EQ(play.text(), nullptr);
        play.press(Key::enter);
        EXPECT_EQ(play.text() != nullptr, one.opens);
    }
}

// With boolean 1 the text opens at 0 and leaves 1. With boolean 0 it opens when the flag equals
// varcheck, 3, and adds flagchange: 3 + 1 = 4, while 2 stays 2.
TEST(WalkInTexts, OpenOnceWhenTheirFlagAllowsIt) {
    struct Case {
        double boolean, before, after;
    };
    for (const Case& one : {Case{1, 0, 1}, Case{1, 1, 1}, Case{0, 3, 4}, Case{0, 2, 2}}) {
        Play play;
        play.stage({marker("CollisionReadable", underfoot,
                           {{"pointer", -3.0},
                            {"flag", 36.0},
                            {"boolean", one.boolean},
                            {"varcheck", 3.0},
                            {"flagchange", 1.0}})});
        play.flag(flag_ruins09_optional) = one.before;
        play.wait();
        EXPECT_EQ(play.read_text().size(), one.after != one.before ? 1U : 0U);
        play.wait(5);
        EXPECT_EQ(play.text(), nullptr);
        EXPECT_EQ(play.flag(flag_ruins09_optional), one.after);
    }
}

}  // namespace
}  // namespace vexmoor
