/*
 * Presses the developer keys in small staged rooms and in battles, and checks what each changes in
 * the world. A flag of the build decides whether they act, so some tests run the same keys both
 * ways. The later tests cover the list of flags, which is opened by a key, scrolled by the wheel
 * and edited by clicking a row and typing. While an entry is being typed the player stands still,
 * and closing the entry lets the player move again.
 */
#include <gtest/gtest.h>

#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"
#include "battle/dust.h"
#include "battle/stage.h"
#include "dialogue/textbox.h"
#include "frontend/debug/flag_list.h"
#include "harness/play.h"
#include "overworld/player.h"
#include "overworld/room_swap.h"

namespace vexmoor {
namespace {

constexpr Point start{100, 100};

// The wall starts at x 130, a little to the right of the player at 100, so walking right shows
// whether walls still count.
void stage_debug(Play& play, Room as = rm_ruins11) {
    play.stage({{"DebugHandler", {}}, marker("CollisionMask", {130, 0, 150, 480})}, start, as);
}

// Rows are 20 apart and the first is at y 50, so row 6 is clicked at y 170. The row is counted on
// the visible page, not in the whole table.
void edit_row(Play& play, int row) {
    play.game().input.mouse = {100, 50.0 + 20 * row};
    play.press(Key::mouse_left);
}

TEST(DebugKeys, DoNothingInAnOrdinaryBuild) {
    Play play;
    stage_debug(play);
    for (const Key key : {Key::r, Key::m, Key::insert, Key::del, Key::numpad_minus, Key::page_up,
                          Key::g, Key::h, Key::f, Key::p, Key::home}) {
        // The keys stay down during the walk that follows, so neither the press nor the holding
        // may have an effect.
        play.hold(key);
    }
    const std::string music = play.game().music.file;
    play.hold_for(Key::right, 60);
    EXPECT_EQ(play.game().room(), rm_ruins11);
    EXPECT_EQ(play.world().frame_rate, 30);
    EXPECT_EQ(play.game().battle.battleset, BattleSet::hopscot);
    EXPECT_EQ(play.game().prompt(), nullptr);
    EXPECT_EQ(play.game().music.file, music);
    EXPECT_FALSE(play.world().any<DebugFlagList>());
    EXPECT_GT(play.player().x, start.x);
    // Moved from 100 but stopped by the wall, so the walls are still in place.
    EXPECT_LT(play.player().x, 130);
}

TEST(DebugKeys, HurryRemoveWallsChooseABattleAndRestart) {
    Play play({.debug_build = true});
    stage_debug(play);
    play.hold(Key::m);
    play.press(Key::p);
    // Thirty frames of walking carry the player past 150, which the wall at 130 would have
    // prevented.
    play.hold_for(Key::right, 30);
    EXPECT_EQ(play.world().frame_rate, 60);
    EXPECT_GT(play.player().x, 150);
    play.release(Key::m);

    // Two steps forward and one back leave the choice one battle past the first, and the last key
    // then starts the encounter.
    for (const Key key : {Key::page_up, Key::page_up, Key::page_down, Key::numpad_minus}) {
        play.press(key);
    }
    EXPECT_EQ(play.world().frame_rate, 30);
    EXPECT_EQ(play.game().battle.battleset, BattleSet::oglin);
    EXPECT_EQ(play.player().battleshock, BattleShock::running);
    play.press(Key::r);
    EXPECT_EQ(play.game().room(), rm_Disclaimer);
}

TEST(DebugKeys, JumpOneRoomButNeverOffTheListOrIntoTheBattleRoom) {
    struct Case {
        Room from;
        Key key;
        Room to;
    };
    for (const Case one : {Case{rm_ruins04, Key::insert, rm_ruins04_5},
                           {rm_ruins04, Key::del, rm_ruins03},
                           {rm_InfirmaryWisperBridge, Key::insert, rm_InfirmaryWisperBridge}}) {
        Play play({.debug_build = true});
        stage_debug(play, one.from);
        play.press(one.key);
        // The second press comes while the room is already changing and must not add another step.
        play.press(one.key);
        play.wait_until([&] { return !room_is_swapping(play.game()); });
        EXPECT_EQ(play.game().room(), one.to);
        EXPECT_EQ(play.world().frame_rate, 30);
    }
    Play play({.debug_build = true});
    // An emptied set-up lets the test stage its own player and debug handler in the last room of
    // the list.
    play.world().catalog().rooms.back().set_up = {};
    stage_debug(play, static_cast<Room>(room_count - 1));
    play.press(Key::insert);
    EXPECT_FALSE(room_is_swapping(play.game()));
}

TEST(DebugKeys, OpenADialogueByItsNumberAndIgnoreOtherAnswers) {
    for (const Key key : {Key::g, Key::h}) {
        Play play({.debug_build = true});
        stage_debug(play);
        // The first four open nothing: no text, a word, a value that is not a number, and one too
        // large for a double. The check at the top of each round proves it for the answer before.
        for (const char* answer : {"", "moth", "nan", "1e999", "-99"}) {
            EXPECT_EQ(play.text(), nullptr);
            play.press(key);
            ASSERT_NE(play.game().prompt(), nullptr);
            play.game().input.type(answer);
            play.press(Key::enter);
        }
        ASSERT_NE(play.text(), nullptr);
        EXPECT_EQ(play.text()->pointer, Pointer(-99));
        // Both keys open the same dialogue and differ only in whether it is marked executable.
        EXPECT_EQ(play.text()->executable, key == Key::h);
    }
}

TEST(DebugKeys, SteerABattleButOnlyInADebugBuild) {
    for (const bool debug_build : {true, false}) {
        Play play({.debug_build = debug_build});
        play.new_game();
        play.battle(BattleSet::hopscot);
        auto& battle = *play.world().find<BattleHandler>();
        play.press(Key::insert);
        EXPECT_EQ(battle.enemy.is_spareable(), debug_build);
        EXPECT_EQ(play.world().any<PurifyFlash>(), debug_build);
        play.press(Key::del);
        EXPECT_FALSE(battle.enemy.is_spareable());
        play.press(Key::home);
        // Music and debug build must be opposites: the key silences the track in one and leaves it
        // playing in the other.
        EXPECT_NE(play.game().audio.is_playing(play.game().battle.battlemusic), debug_build);

        play.press(Key::end);
        EXPECT_EQ(battle.turn.attackcount, 0) << "there was no turn to end";
        // Gets through the player's command and the replies by repeated presses. The limit of 200
        // ends the loop if no pattern ever starts, and the assertion below then reports it.
        for (int tries = 0; tries < 200 && !battle.turn.pattern_started; ++tries) {
            play.press(Key::z);
        }
        ASSERT_TRUE(battle.turn.attackstart);
        play.press(Key::end);
        EXPECT_NE(battle.turn.attackstart, debug_build);
        play.press(Key::f);
        EXPECT_EQ(play.world().any<DebugFlagList>(), debug_build);
    }
}

TEST(DebugKeys, HurryAndSlowAnEnemysDust) {
    const auto frames_of_dust = [](Key held) {
        Play play({.debug_build = true});
        play.new_game();
        play.battle(BattleSet::hopscot);
        auto& dust = play.world().spawn<Vaporise>({320, 200}, spr_HeartMain, 1.0);
        // The key is held for 40 frames before the dust rises, and only the frames after that are
        // counted. Space serves as the neutral key for comparison.
        play.hold_for(held, 40);
        dust.rise();
        return play.wait_until([&] { return !play.world().any<Vaporise>(); });
    };
    const int usual = frames_of_dust(Key::space);
    EXPECT_LT(frames_of_dust(Key::f11), usual / 2);
    EXPECT_GT(frames_of_dust(Key::f12), usual * 3 / 2);
}

TEST(DebugFlagList, OpensAndClosesOnAPressAndScrollsNoFartherThanTheTable) {
    Play play({.debug_build = true});
    stage_debug(play);
    // Held for an even number of frames on purpose: if it toggled on each frame, the list would
    // end up shut again.
    play.hold_for(Key::f, 4);
    Input& input = play.game().input;
    // Far more than the table needs, so the list has to stop at its end for row 6 to be the
    // expected flag.
    input.turn_wheel(-200);
    edit_row(play, 6);
    input.keyboard_string = "7";
    play.press(Key::enter);
    EXPECT_EQ(play.flag(flag_flowerless_tree_done), 7);

    input.turn_wheel(200);
    edit_row(play, 0);
    EXPECT_EQ(input.keyboard_string, "Ada");
    play.press(Key::enter);
    play.hold_for(Key::f, 4);
    EXPECT_FALSE(play.world().any<DebugFlagList>());
}

TEST(DebugFlagList, StoresWhatIsTypedIfItSuitsTheEntry) {
    struct Case {
        int entry;
        std::string typed;
        Key closing;
        std::string stored;
    };
    // Long text with a # and a byte that is not valid UTF-8 must be stored unchanged, and the
    // screen drawn below must cope with it.
    const std::string junk = std::string(900, 'W') + "#\xff";
    Play play({.debug_build = true});
    stage_debug(play);
    play.press(Key::f);
    // Brings entry 15 to the top row, so entry 17 is row 2 and entry 19 is row 4.
    play.game().input.turn_wheel(-15);
    // Entry 17 takes numbers only, so a word or nothing leaves 250 in place. Entry 19 takes any of
    // these texts, and each of the three closing keys stores what suits.
    for (const Case& one : {Case{17, "250", Key::enter, "250"},
                            {17, "lots", Key::enter, "250"},
                            {17, "", Key::alt, "250"},
                            {17, "-1.5", Key::escape, "-1.5"},
                            {19, junk, Key::enter, junk},
                            {19, "Bandage", Key::alt, "Bandage"}}) {
        edit_row(play, one.entry - 15);
        play.game().input.keyboard_string = one.typed;
        // These keys would otherwise restart, close the list, change room or start a battle;
        // during typing they must do none of that.
        for (const Key key : {Key::r, Key::f, Key::del, Key::numpad_minus}) play.press(key);
        play.shot();
        EXPECT_FALSE(play.player().move);
        play.press(one.closing);
        EXPECT_EQ(play.game().flag.spelled(one.entry), one.stored);
        EXPECT_TRUE(play.player().move);
        EXPECT_FALSE(play.world().any<DebugTypeWriter>());
    }
}

}  // namespace
}  // namespace vexmoor
