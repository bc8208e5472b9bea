/*
 * Checks what runs beside the rooms in each frame: quitting by Escape, the window, the play clock
 * and the keys drawn for touch. The tests feed keys, fingers and frames into a Play and read the
 * result from the world, the window, the flags or a picture of the screen.
 */
#include <gtest/gtest.h>

#include "core/ini_files.h"
#include "dialogue/textbox.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

TEST(MainHandler, EscapeQuitsOnlyWhenHeldForThirtyTwoFramesTogether) {
    Play play;
    // Together these are 62 frames, but the release between them starts the count again.
    play.hold_for(Key::escape, 31);
    play.hold_for(Key::escape, 31);
    EXPECT_FALSE(play.world().ended());
    play.hold_for(Key::escape, 32);
    EXPECT_TRUE(play.world().ended());
}

TEST(MainHandler, SizesTheWindowFromTheSettingsFileAndTogglesFullscreen) {
    const TemporaryFolder folder;
    {
        // This first game has its own scope, so it has ended before the second one reads the size
        // it left in the file.
        const Play first({.files = folder.path()});
        EXPECT_EQ(first.game().files.read(settings_file), "[Settings]\nWindow Size=\"0\"\n");
        EXPECT_EQ(first.game().window.size, (Size{640, 480}));
        write_settings(first.game(), {.window_size = WindowSize::large});
    }
    Play play({.files = folder.path()});
    const Window& window = play.game().window;
    EXPECT_EQ(window.size, (Size{1280, 960}));
    play.press(Key::f4);
    EXPECT_TRUE(window.fullscreen && !window.cursor_visible);
    play.press(Key::f4);
    EXPECT_TRUE(!window.fullscreen && window.cursor_visible);
}

TEST(MainHandler, TheClockCountsPlayAndStopsOnTheTitle) {
    Play play;
    const auto clock = [&] {
        return std::tuple(play.flag(flag_time_minutes), play.flag(flag_time_tens),
                          play.flag(flag_time_seconds));
    };
    play.new_game();
    // The clock runs at 30 frames a second. One frame short of 71 seconds it shows 1:10, and the
    // next frame makes it 1:11.
    play.wait(30 * 71 - 1);
    EXPECT_EQ(clock(), std::tuple(1, 1, 0));
    play.wait();
    EXPECT_EQ(clock(), std::tuple(1, 1, 1));

    play.flag(flag_time_minutes) = 999;
    // 50 seconds on from 1:11 make 61 in that minute, so the seconds wrap to 01, while the minutes
    // stay at their ceiling of 999.
    play.wait(30 * 50);
    EXPECT_EQ(clock(), std::tuple(999, 0, 1));
    play.enter(rm_Menu);
    play.wait(90);
    EXPECT_EQ(clock(), std::tuple(999, 0, 1));
}

TEST(TouchKeys, WorkAndShowOnPhonesOnly) {
    for (const bool is_phone : {false, true}) {
        Play play({.is_phone = is_phone});
        play.stage({});
        play.game().input.set_finger(7, Point{200, 360});
        play.wait(4);
        play.game().input.set_finger(7, std::nullopt);
        play.wait(4);
        // 12 pixels are 3 for each of the four frames with the finger down; the four after it is
        // lifted add nothing.
        EXPECT_EQ(play.player().x, is_phone ? 112 : 100);
        EXPECT_EQ(play.shot().at(600, 60) != colors::black, is_phone);
    }
}

}  // namespace
}  // namespace vexmoor
