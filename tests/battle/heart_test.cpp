/*
 * Checks the board's resizing, the heart's steering and damage, and the buttons that lie on the
 * board. The board is stepped on its own, frame by frame, while the other tests first call
 * hold_empty_turn, so that nothing but the test moves or hurts the heart. The figures are exact
 * pixels and frames, so a change of speed or of the order of movement shows up here.
 */
#include "battle/heart.h"

#include <gtest/gtest.h>

#include "battle/board_buttons.h"
#include "battle/transitions.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

// A turn in which nothing attacks, and which never ends.
void hold_empty_turn(BattlePlay& play) {
    play.start(BattleSet::hopscot);
    play.with_pattern(0, [&] { play.act(0); });
    play.skip_replies();
    play.turn().attackchoice = scripted_turn;
    play.wait(15);
}

TEST(Board, NarrowsOnAllSidesTogetherButWidensSidesFirst) {
    Board board;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) board.bulletboard_step(true);
    };
    board.target = resizeboard_tiny;
    run(7);
    EXPECT_EQ(board.edges, (Box{144, 250, 497, 395})) << "the first 60 rounds move only the sides";
    run(9);
    EXPECT_EQ(board.edges, resizeboard_tiny);

    board.target = resizeboard_main;
    run(15);
    // After 15 frames the sides stand at 32 and 607 while the height is only 363 - 282 = 81; three
    // more frames complete the board.
    EXPECT_EQ(board.edges, (Box{32, 282, 607, 363}));
    run(3);
    EXPECT_EQ(board.edges, resizeboard_main);

    board.target = resizeboard_small;
    run(13);
    EXPECT_EQ(board.edges, (Box{240, 250, 401, 395}));
}

TEST(Heart, IsSteeredInsideTheBoardAtHalfSpeedWithX) {
    BattlePlay play;
    hold_empty_turn(play);
    play.hold_for(Key::up, 3);
    EXPECT_EQ(play.handler().heart_position(), (Point{320, 310}));
    play.hold(Key::x);
    play.wait();
    play.hold_for(Key::left, 3);
    // Three frames from 320 to 314 make 2 a frame.
    EXPECT_EQ(play.handler().heart_position().x, 314);
    play.hold_for(Key::left, 60);
    // Sixty frames at 2 would lead to 194, so 254 is where the board's edge stops the heart.
    EXPECT_EQ(play.handler().heart_position().x, 254);
}

TEST(Heart, DefenceLessensDamageAndAHitShieldsForAWhile) {
    BattlePlay play;
    hold_empty_turn(play);
    const auto loss = [&](double damage, Defence defence) {
        const double before = play.stats().hp;
        heart_damage(play.handler(), damage, defence);
        return before - play.stats().hp;
    };
    const int shield = static_cast<int>(play.flag(flag_inv_frames));
    EXPECT_EQ(loss(12, Defence::applies), 3);
    // One frame short of the shield's length a hit still costs nothing; the next frame lets it
    // through.
    play.wait(shield - 1);
    EXPECT_EQ(loss(12, Defence::applies), 0);
    play.wait();
    EXPECT_EQ(loss(5, Defence::applies), 1);
    play.wait(shield);
    EXPECT_EQ(loss(5, Defence::ignored), 5);
    play.wait(shield);
    // Takes 11, not 42: that is what remains of 20 after losing 3, 1 and 5, and hp does not fall
    // below zero.
    EXPECT_EQ(loss(42, Defence::ignored), 11);
}

TEST(BoardButtons, ActOnceAndOnlyWhenShownAndTouched) {
    BattlePlay play;
    hold_empty_turn(play);
    int blows = 0;
    play.world().spawn<FightButtonBB>(play.handler().heart_position(), [&] { ++blows; });
    play.world().spawn<SpareButtonBB>({320, 380});
    play.press(Key::z);
    // The button has only just been spawned and does not react until it is shown, 15 frames later.
    EXPECT_EQ(blows, 0);
    play.wait(15);
    play.press(Key::z);
    play.press(Key::z);
    // Of the two presses only the first counts.
    EXPECT_EQ(blows, 1);
    // The spare button is shown by now too, but the heart does not touch it until it has moved
    // down.
    EXPECT_FALSE(play.world().any<BattleExitFade>());
    play.hold_for(Key::down, 15);
    play.press(Key::z);
    EXPECT_TRUE(play.world().any<BattleExitFade>());
}

}  // namespace

}  // namespace vexmoor
