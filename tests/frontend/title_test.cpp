/*
 * Plays the game from its first frame towards the first room and checks what is shown, what the
 * player's folder holds and how many frames the steps take. The counts run on from the notice to
 * the logo and the title menu, so a change in an early step shifts what later keys hit. Tests that
 * need a save prepare a temporary folder before the game is built on it. Some spoil that folder
 * with permissions, links or a size limit first.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "core/ini_files.h"
#include "core/music.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu/name_entry_screen.h"
#include "frontend/menu/start_screen.h"
#include "frontend/menu/title_screen.h"
#include "menu_play.h"
#include "overworld/player.h"
#include "support/file_size_limit.h"

namespace vexmoor {
namespace {

// Enter goes down in frame key_in and stays down. In frame 40 it cuts the notice to 80 frames. In
// frame 39 it comes too early, and holding it on into frame 40 does not count as a new key, so the
// full 220 pass. In frames 180 and 190 it changes nothing.
TEST(Notice, LastsItsTimeUnlessAKeyComesWhileItIsFullyShown) {
    for (const auto& [key_in, leaves_in] : {std::pair{39, 220}, {40, 80}, {180, 220}, {190, 220}}) {
        Play play;
        play.wait(key_in - 1);
        play.hold(Key::enter);
        const int rest = play.wait_until([&] { return play.game().room() == rm_Menu; });
        EXPECT_EQ(key_in - 1 + rest, leaves_in) << "key in frame " << key_in;
    }
}

TEST(Logo, StartsOverWhenIdleAndOpensTheMenuFromItsFifthFrame) {
    Play play;
    const Audio& audio = play.game().audio;
    play.wait(220);
    // Leaves a mark in the game's state; finding it gone below tells a restart from a mere replay
    // of the sound.
    play.game().shop.shop_dialog[2] = {1, true};
    EXPECT_EQ(play.wait_until([&] { return audio.times_played(snd_IntroNoise) == 2; }), 400);
    EXPECT_EQ(play.game().room(), rm_Menu);
    EXPECT_FALSE(play.game().shop.shop_dialog[2].finished);

    play.wait(3);
    // Z goes down on the fourth frame after the restart, too early to open the menu. Enter on the
    // next frame does open it, though Z is still held.
    play.hold(Key::z);
    play.wait();
    EXPECT_FALSE(play.world().any<MenuHandler>());
    play.press(Key::enter);
    EXPECT_FALSE(audio.is_playing(snd_IntroNoise));
    // Longer than the 400 frames an idle logo lasts, so a logo still running would have started
    // over by now.
    play.wait(500);
    EXPECT_TRUE(play.world().any<TitleScreen>());
    EXPECT_EQ(play.game().music.file, mus_Menu01.file);
}

// How wide the grey letters between these two rows of the screen stand.
int grey_width(const Image& shot, int top, int bottom) {
    // These starting values make a band without grey give a negative width, which the comparisons
    // below cannot pass. Grey from column 10 to column 19 gives 19 + 1 - 10 = 10.
    int left = shot.size.width;
    int right = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < shot.size.width; ++x) {
            if (shot.at(x, y) != colors::grey) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right + 1 - left;
}

TEST(Logo, ThePromptAndTheTitlesSmallPrintStandAtTheSmallFontsOwnSize) {
    Play play;
    play.wait_until([&] { return play.world().any<MenuLogo>(); });
    play.wait(100);
    const Image logo = play.shot();
    play.press(Key::z);
    const Image title = play.shot();

    // A text's width counts the gap after its last letter, which shows nothing.
    const Canvas& canvas = play.game().canvas;
    constexpr double last_gap = 4;
    EXPECT_NEAR(grey_width(logo, 315, 345), canvas.text_width(fnt_MiniMars, "[Press Z or Enter]"),
                last_gap);
    EXPECT_NEAR(grey_width(title, 450, 480),
                canvas.text_width(fnt_MiniMars, play.game().build.menu_info), last_gap);
}

// The name grows while the screens stay up, so both scales belong to the exact waits before them:
// about 2.18 after 60 frames of the confirmation and 3.13 after 120 of the start.
TEST(TitleMenu, AFirstRunNamesThePlayerAndStartsAGame) {
    MenuPlay play;
    play.enter_name("Bo");
    play.wait(60);
    EXPECT_NEAR(play.world().find<ConfirmScreen>()->name().txtscale(), 2.18, 0.01);
    play.keys(">z");
    play.wait(120);
    EXPECT_NEAR(play.world().find<StartScreen>()->name().txtscale(), 3.13, 0.01);
    play.wait_until([&] { return play.game().room() == rm_RuinsIntro; });
    EXPECT_FALSE(play.game().audio.is_playing(snd_EnterGame));
    EXPECT_EQ(play.flag(flag_name), "Bo");
    EXPECT_EQ(stored_name(play.game(), ""), "Bo");
    EXPECT_EQ(play.player().position(), (Point{110, 185}));
}

TEST(TitleMenu, ANameWithoutASoundSaveGoesStraightToItsConfirmation) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    // write() gives something that tests false when it succeeds. The save is now there but is no
    // sound one, while the stored name is kept apart from it.
    ASSERT_FALSE(Files(folder.path()).write(save_file, "torn"));
    MenuPlay play(folder.path());
    ASSERT_TRUE(play.on<TitleScreen>());
    play.keys("z");
    EXPECT_EQ(play.world().find<ConfirmScreen>()->verdict().name, "Ada");
    play.keys("z");
    EXPECT_TRUE(play.on<TitleScreen>());
}

TEST(TitleMenu, ASaveThatCannotBeReadIsShownAndTheTitleOpensAsWithoutOne) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    const std::string save = Files(folder.path()).path(save_file);
    std::filesystem::remove(save);
    // A folder under the save's name makes reading fail for the superuser as well, so this test
    // needs no skip.
    std::filesystem::create_directory(save);
    MenuPlay play(folder.path());
    play.wait(2);
    ASSERT_NE(play.game().prompt(), nullptr);
    EXPECT_EQ(play.game().prompt()->caption(), "Could not read " + save + ": Is a directory");
    play.press(Key::enter);
    play.wait(2);
    EXPECT_EQ(play.game().prompt(), nullptr);
    ASSERT_TRUE(play.on<TitleScreen>());
    play.keys("z");
    EXPECT_EQ(play.world().find<ConfirmScreen>()->verdict().name, "Ada");
}

// Every file in it fails alike, and the player is told once of the folder, which may lie above the
// player's own.
TEST(TitleMenu, AFolderThatCannotBeEnteredIsShownOnceAndTheTitleOpensAsWithoutASave) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may enter any folder";
    namespace fs = std::filesystem;
    // The empty row shuts the player's folder itself; the other shuts one two levels above it. The
    // warning names the shut folder in both.
    for (const std::string inside : {"", "/a/vexmoor"}) {
        SCOPED_TRACE(inside);
        const TemporaryFolder folder;
        leave_save(folder.path() + inside);
        fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_write);
        Play play({.files = folder.path() + inside});
        play_to_the_menu(play);
        EXPECT_EQ(play.warnings(), std::vector<std::string>{"Could not enter the folder " +
                                                            folder.path() + ": Permission denied"});
        EXPECT_TRUE(play.world().any<TitleScreen>());
        play.press(Key::z);
        EXPECT_TRUE(play.world().any<NameEntryScreen>());
        EXPECT_EQ(play.warnings().size(), 1);
        // has_save() can look in only once the folder is open again. The checks above are EXPECTs,
        // so a failed one still reaches this line.
        fs::permissions(folder.path(), fs::perms::owner_all);
        EXPECT_TRUE(has_save(play.game()));
    }
}

// Plays to the title menu with the player's files in that folder, and gives what was shown on the
// way, where the start-up and the title menu each write the settings.
std::vector<std::string> shown_on_the_way_to_the_title(const std::string& data) {
    Play play({.files = data});
    play_to_the_menu(play);
    EXPECT_TRUE(play.world().any<TitleScreen>());
    return play.warnings();
}

// Where the player's folder cannot be made, or nothing can be written in it, the player is told
// once.
TEST(TitleMenu, AFolderThatCannotBeMadeOrWrittenInIsShownOnce) {
    namespace fs = std::filesystem;
    struct Case {
        std::string form;
        std::function<void(const std::string& data)> make;
        std::function<std::string(const std::string& data)> failure;
        rlim_t writable = RLIM_INFINITY;  // bytes in a file
    };
    const std::string unwritten = "; the settings are kept only until the game closes";
    const auto settings_file_failure = [&](const std::string& cause) {
        // Copies both strings, because cause refers to an argument that may be gone by the time
        // the row calls this.
        return [cause, unwritten](const std::string& data) {
            return "Could not write " + data + "/settings.ini: " + cause + unwritten;
        };
    };
    for (const Case& row : std::vector<Case>{
             {"a file in its place", [](const std::string& data) { std::ofstream(data) << "x"; },
              settings_file_failure("Not a directory")},
             {"a link to nothing in its place",
              [](const std::string& data) { fs::create_symlink("/nonexistent/vexmoor", data); },
              [&](const std::string& data) {
                  return "Could not enter the folder " + data +
                         ": it is a link to /nonexistent/vexmoor, which is not there" + unwritten;
              }},
             {"a link to itself",
              [](const std::string& data) { fs::create_symlink("vexmoor", data); },
              [](const std::string& data) {
                  // The link names itself, so following it never ends. This row's message has no
                  // note about the settings.
                  return "Could not enter the folder " + data +
                         ": Too many levels of symbolic links";
              }},
             {"a full disk", [](const std::string&) {},
              [&](const std::string& data) {
                  // With a limit of 0 bytes the first byte written fails, which the system reports
                  // as a file too large. The message names the .new file, where the writing
                  // stopped.
                  return "Could not write " + data + "/settings.ini.new: File too large" +
                         unwritten;
              },
              0}}) {
        SCOPED_TRACE(row.form);
        const TemporaryFolder folder;
        const std::string data = folder.path() + "/vexmoor";
        row.make(data);
        const FileSizeLimit full(row.writable);
        // A vector of exactly one string, so a second warning from the title menu's own write
        // would fail here.
        EXPECT_EQ(shown_on_the_way_to_the_title(data), std::vector{row.failure(data)});
    }
}

TEST(TitleMenu, AFolderThatMayNotBeMadeIsShownOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write in any folder";
    const TemporaryFolder folder;
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string data = folder.path() + "/vexmoor";
    EXPECT_EQ(shown_on_the_way_to_the_title(data),
              std::vector{"Could not write " + data +
                          "/settings.ini: Permission denied; the settings are kept only until the "
                          "game closes"});
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

// The heart must land at twice the saved spot less (10, 18): (158, 120) gives (306, 222), and (0,
// 0) gives (-10, -18), which is not held to the screen. The player's own place in the room is the
// same for each spot.
TEST(TitleMenu, ContinueLandsTheHeartAndEntersTheSaveWhateverIsPressed) {
    for (const Point spot : {Point{158, 120}, {77.5, 110}, {0, 0}, {320, 240}}) {
        const TemporaryFolder folder;
        leave_save(folder.path(), spot);
        MenuPlay play(folder.path());
        EXPECT_EQ(play.game().overworld.location, "Temple - Infirmary");
        play.keys("zvzvz");
        Point heart;
        play.wait_until(
            [&] {
                // Overwritten in each frame in which the effect exists, so the last value is where
                // the flight ended.
                if (auto* flight = play.world().find<GameStartEffect>()) heart = flight->position();
                return play.game().room() == rm_ruins04;
            },
            60);
        EXPECT_EQ(heart, spot * 2 - (Point{10, 18}));
        EXPECT_EQ(play.player().position(), (Point{500, 210}));
        EXPECT_EQ(play.flag(flag_gold), 77);
    }
}

TEST(TitleMenu, ResetCanBeDeclinedAndKeepsTheOldSaveWhenAccepted) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    MenuPlay play(folder.path());
    play.keys("vzz");
    ASSERT_TRUE(play.on<ContinueScreen>());
    play.keys("vz>z");
    play.wait_until([&] { return play.game().room() == rm_RuinsIntro; });
    // The save held 77 gold, as the test above shows, so the 0 below proves a new game, while the
    // name carries over.
    EXPECT_EQ(play.flag(flag_name), "Ada");
    EXPECT_EQ(play.flag(flag_gold), 0);
    EXPECT_TRUE(has_save(play.game()));
}

TEST(TitleMenu, ResetAsksForANameWhenNoneIsStored) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    std::filesystem::remove(Files(folder.path()).path(game_ini_file));
    MenuPlay play(folder.path());
    play.keys("vz");
    EXPECT_TRUE(play.on<NameEntryScreen>());
}

TEST(TitleMenu, DrawsAndStartsWithAnyStoredName) {
    // An empty name, two very long ones and bytes that are not valid UTF-8. The game has to draw
    // them and start under some name, no matter which.
    for (const std::string& name : {std::string(), std::string(150, 'W'), std::string(9000, 'W'),
                                    std::string("\xff\xc3#\x01")}) {
        const TemporaryFolder folder;
        leave_save(folder.path());
        ASSERT_FALSE(Files(folder.path()).write(game_ini_file, "[flag]\n0=" + name + "\n"));
        MenuPlay play(folder.path());
        play.shot();
        play.keys("vz");
        // A stored name that does not count sends Reset to the name entry, so one is put in there
        // before going on.
        if (play.on<NameEntryScreen>()) play.keys("zvvvvvvvv>>z");
        play.shot();
        play.keys(">z");
        play.wait_until([&] { return play.game().room() == rm_RuinsIntro; });
        EXPECT_FALSE(play.flag(flag_name).empty());
    }
}

}  // namespace
}  // namespace vexmoor
