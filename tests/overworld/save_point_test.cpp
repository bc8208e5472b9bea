/*
 * Plays the game by key presses to pin down what a save point does: heal, open a menu, save and
 * give control back. The tests drive a Play harness and then read flags, sound counts, the text
 * and the save file, so the order of presses is the order of the steps checked. The resume test
 * runs two games over one folder, where the file written by the first is what the second loads.
 * The FadeOut tests follow the player's move flag, which tells whether he may walk.
 */
#include "overworld/save_point.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/keys.h"
#include "core/saving.h"
#include "harness/play.h"
#include "overworld/overworld_handler.h"
#include "overworld/player.h"
#include "overworld/resume_fades.h"

namespace vexmoor {
namespace {

// Eleven below (294, 166), the spot the first test walks towards; the resume test stands him at
// the same offset from its point.
constexpr Point below_the_first_point{294, 177};

void open_menu(Play& play) {
    play.press(Key::z);
    // A fatal assertion in a helper returns from the helper alone, so the calling test still runs
    // on after a failure here.
    ASSERT_FALSE(play.read_text().empty());
}

void start_at_the_first_point(Play& play) {
    play.new_game();
    play.enter(rm_ruins01, below_the_first_point);
}

int times(const Play& play, Sound sound) { return play.game().audio.times_played(sound); }

TEST(SavePoint, CanBeUsedFromEverySideThatThePlayerWalksUpTo) {
    using enum Facing;
    for (const Facing way : {left, right, up, down}) {
        for (const int start : {17, 18, 19}) {  // steps of three end at three distances
            SCOPED_TRACE(testing::Message() << static_cast<int>(way) << " from " << start);
            Play play;
            play.new_game();
            play.enter(rm_ruins01, Point{294, 166} - unit_vector(way) * start);
            // Ten frames allow 30 pixels, more than the longest start of 19, so he walks until he
            // is blocked and not until the time is up.
            play.hold_for(arrow_key(way), 10);
            play.press(Key::z);
            EXPECT_EQ(times(play, snd_Heal), 1);
        }
    }
}

TEST(SavePoint, HealsThenSavesAndTheClosingPressDoesNotUseItAgain) {
    Play play;
    start_at_the_first_point(play);
    play.flag(flag_hp) = 3;
    play.flag(flag_maxhp_bonus) = 5;
    play.press(Key::z);
    // The bonus of 5 counts towards full health, so 3 goes up to 25 and not to 20.
    EXPECT_EQ(play.flag(flag_hp), 25);
    EXPECT_TRUE(play.read_text().at(0).starts_with("* You drink from the fountain."));
    EXPECT_FALSE(has_save(play.game()));

    play.hold_for(Key::down, 5);
    EXPECT_EQ(play.player().position(), below_the_first_point);
    play.press(Key::z);
    EXPECT_TRUE(has_save(play.game()));
    EXPECT_EQ(play.game().overworld.location, "Temple - Entrance");
    // The heart's place is stored relative to the view's corner: a place on the screen, not in the
    // room.
    EXPECT_EQ((Point{play.flag(flag_save_heart_x), play.flag(flag_save_heart_y)}),
              below_the_first_point - play.world().view.corner());

    // Once the game is saved an arrow no longer moves the heart, hence no squeak in the count
    // below, and he stays held until the next press.
    play.press(Key::right);
    EXPECT_FALSE(play.player().move);
    play.press(Key::z);
    EXPECT_TRUE(play.player().move);
    EXPECT_EQ(times(play, snd_Squeak), 0);
    EXPECT_EQ(times(play, snd_Saved), 1);
    EXPECT_EQ(times(play, snd_Heal), 1);
}

TEST(SavePoint, ReturnAndCancelSaveNothingAndLeaveTheHeartOnSave) {
    Play play;
    start_at_the_first_point(play);
    for (const std::vector<Key>& keys :
         {std::vector{Key::left, Key::x}, {Key::right, Key::left, Key::right, Key::enter}}) {
        open_menu(play);
        for (const Key key : keys) play.press(key);
        EXPECT_TRUE(play.player().move);
        EXPECT_FALSE(has_save(play.game()));
    }
    // The three moves of the second list. The left of the first list made no sound, because the
    // heart already stood on Save.
    EXPECT_EQ(times(play, snd_Squeak), 3);
    open_menu(play);
    play.press(Key::z);
    EXPECT_TRUE(has_save(play.game()));
}

TEST(SavePoint, AFailedSaveIsSaidAndKeepsTheOldOneAndCanBeTriedAgain) {
    Play play;
    Game& game = play.game();
    start_at_the_first_point(play);
    ASSERT_TRUE(save_game(game));
    const auto old = game.files.read(save_file);
    // A folder under the name that the save is first written to makes the write fail, whatever
    // rights the test runs with.
    std::filesystem::create_directory(game.files.path("file01.new"));

    open_menu(play);
    play.press(Key::z);
    ASSERT_NE(game.prompt(), nullptr);
    EXPECT_EQ(play.warnings(), std::vector{"Could not write " + game.files.path("file01.new") +
                                           ": Is a directory; the game was not saved"});
    play.press(Key::enter);
    EXPECT_EQ(game.prompt(), nullptr);
    EXPECT_EQ(times(play, snd_Saved), 0);
    EXPECT_EQ(game.files.read(save_file), old);

    std::filesystem::remove(game.files.path("file01.new"));
    // One press is enough: the menu outlived the failure and did not have to be opened again.
    play.press(Key::z);
    EXPECT_EQ(times(play, snd_Saved), 1);
}

TEST(SavePoint, IsNotUsedOnceABattleIsOnItsWay) {
    Play play;
    start_at_the_first_point(play);
    play.player().battleshock = BattleShock::requested;
    play.press(Key::z);
    EXPECT_EQ(play.text(), nullptr);
}

TEST(SavePoint, ResumesALoadedGameAndItsClockInEachOfItsRooms) {
    for (const Room room : {rm_ruins01, rm_ruins04, rm_ruins06, rm_ruins08_5}) {
        SCOPED_TRACE(name_of(room));
        // Declared outside both games, so the saved file outlasts the first and is there for the
        // second.
        const TemporaryFolder folder;
        Play first({.files = folder.path()});
        first.new_game();
        first.enter(room);
        EXPECT_EQ(first.game().overworld.location, "");
        const Point place = first.world().find<SavePoint>()->position() + Point{0, 11};
        first.player().move_to(place);
        first.flag(flag_time_seconds) = 4;
        ASSERT_TRUE(save_game(first.game()));

        Play play({.files = folder.path()});
        ASSERT_TRUE(load_game(play.game()));
        location_check(play.game());
        EXPECT_TRUE(play.game().overworld.location.starts_with("Temple - "));
        play.game().go_to(room_numbered(play.flag(flag_room)).value());
        // A little over a second at thirty frames a second, which takes the loaded clock from 4 to
        // 5.
        play.wait(31);
        EXPECT_EQ(play.player().position(), place);
        EXPECT_EQ(play.world().count<OverworldHandler>(), 1);
        EXPECT_EQ(play.game().overworld.location, name_of(room));
        EXPECT_EQ(play.game().battle.oldivrelroom, room);
        EXPECT_EQ(play.flag(flag_time_seconds), 5);
    }
}

TEST(FadeOut, HoldsThePlayerForTwentyFramesThroughARoomChange) {
    Play play;
    start_at_the_first_point(play);
    play.world().spawn<FadeOut>();
    play.game().go_to(rm_ruins01);
    play.wait();
    // With the frame waited above, 19 makes the twenty. The fade was spawned before the room
    // change, so it has to survive it.
    EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 19);
}

TEST(FadeOut, LeavesItToTheLandingToFreeANewPlayer) {
    Play play;
    play.world().spawn<FadeOut>();
    play.new_game();
    play.wait_until([&] { return play.player().move; });
    // Had the fade let him go by itself, he could move while the landing still hid him.
    EXPECT_TRUE(play.player().visible);
}

}  // namespace
}  // namespace vexmoor
