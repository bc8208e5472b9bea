/*
 * Works the settings screen by keys and checks the live settings, the window, the music and the
 * screen it returns to. Each test uses its own temporary folder, so what one run writes can be
 * read by a second run and by no other test.
 */
#include "frontend/menu/settings_screen.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "area/lighting/lighting_control.h"
#include "core/ini_files.h"
#include "core/music.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu/name_entry_screen.h"
#include "frontend/menu/title_screen.h"
#include "menu_play.h"

namespace vexmoor {
namespace {

// Keys are ignored while the curtain closes, so it has to be gone before a test changes anything.
void wait_for_curtain(MenuPlay& play) {
    play.wait_until([&] { return !play.on<MenuWindowClose>(); });
}

TEST(SettingsScreen, ChangesActAtOnceStopAtTheirEndsAndLastToTheNextRun) {
    const TemporaryFolder folder;
    const Settings wanted{Quality::low, 4, true, WindowSize::large};
    {
        MenuPlay play(folder.path());
        play.keys(">z");
        wait_for_curtain(play);
        // The cursor starts on the exit row. One step right and three left end at low, five steps
        // right stop at darkness 4, one turns vsync on, and the last sets the window size two rows
        // farther down.
        play.keys("v><<<v>>>>>v>vv>");
        EXPECT_EQ(play.game().settings, wanted);
        EXPECT_EQ(play.game().music.file, mus_SettingsTheme.file);
        EXPECT_TRUE(play.game().window.vsync);
        EXPECT_EQ(play.game().window.size, (Size{1280, 960}));
        EXPECT_DOUBLE_EQ(play.flag(flag_darkness), 0.16);
        // Five steps up lead back to the exit row, where the key leaves the screen.
        play.keys("z^^^^^z");
        EXPECT_TRUE(play.on<TitleScreen>());
        // The lighting shown as a sample on this screen must not linger on the title.
        EXPECT_FALSE(play.on<LightingControl>() || play.on<Lamp>() || play.on<LightingTestTiles>());
    }
    // The first run has ended with its block, so these values can only come from the folder.
    const MenuPlay next_run(folder.path());
    EXPECT_EQ(next_run.game().settings, wanted);
    EXPECT_TRUE(next_run.game().window.vsync);
    EXPECT_EQ(next_run.game().window.size, (Size{1280, 960}));
}

TEST(SettingsScreen, IgnoresKeysBehindTheCurtainAndReturnsToTheSaveWithItsMusic) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    MenuPlay play(folder.path());
    play.keys("vvz");
    // Nine keys pressed behind the curtain. Had they counted, the cursor would have left the exit
    // row and the settings would have changed.
    play.keys("zv<zv<zv<");
    play.wait();
    EXPECT_TRUE(play.on<MenuWindowClose>());
    play.wait();
    EXPECT_FALSE(play.on<MenuWindowClose>());
    play.keys("z");
    EXPECT_TRUE(play.on<ContinueScreen>());
    EXPECT_EQ(play.game().settings, Settings{});
    EXPECT_EQ(play.game().music.file, mus_Menu01.file);
}

TEST(SettingsScreen, ExitFindsTheTitlesCursorWhereItWasOrOnBeginGameIfTheTitleWasNeverShown) {
    // Without the name file a save is not offered, so the settings go back to the title.
    for (const bool from_the_save : {false, true}) {
        SCOPED_TRACE(from_the_save ? "from the save" : "from the title");
        const TemporaryFolder folder;
        if (from_the_save) {
            leave_save(folder.path());
            std::filesystem::remove(Files(folder.path()).path(game_ini_file));
        }
        MenuPlay play(folder.path());
        play.keys(from_the_save ? "vvz" : ">z");
        wait_for_curtain(play);
        play.keys("z");
        ASSERT_TRUE(play.on<TitleScreen>());
        // The cursor's place shows in what this key opens: the settings again if the title had
        // been used, or the name entry if it was never shown.
        play.keys("z");
        EXPECT_EQ(play.on<NameEntryScreen>(), from_the_save);
        EXPECT_EQ(play.on<SettingsScreen>(), !from_the_save);
    }
}

TEST(SettingsScreen, VeryHighCanOnlyBeLeftAndNonsenseReadsAsTheDefault) {
    const TemporaryFolder folder;
    ASSERT_FALSE(
        Files(folder.path())
            .write(settings_file, "[Settings]\nGraphics=VERY HIGH\nDarkness=9\nVSync=x\n"));
    MenuPlay play(folder.path());
    play.keys(">z");
    wait_for_curtain(play);
    play.keys("v>");
    // The stored quality is kept and a step right does not move it, while the darkness of 9 and
    // the vsync of x fall back to their defaults.
    EXPECT_EQ(play.game().settings, Settings{.quality = Quality::very_high});
    play.keys("<>");
    // One step left reaches the default quality, and the step right cannot climb back to very
    // high.
    EXPECT_EQ(play.game().settings, Settings{});
}

}  // namespace
}  // namespace vexmoor
