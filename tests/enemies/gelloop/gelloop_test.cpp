/*
 * Checks how Gelloop's ACTs build on one another, what each ending pays and how its two attacks
 * move. The ACT tests play whole turns from strings of letters and read the replies as pointers.
 * The attack tests pick a pattern by number and stop partway through the turn.
 */
#include "assets/sprites/gelloop.h"

#include <gtest/gtest.h>

#include "enemies/gelloop/attacks.h"
#include "enemies/gelloop/body.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

// Inhale, Exhale, Nothing, Hit. Gives the replies to the ACTs.
std::vector<Pointer> make_moves(BattlePlay& play, std::string_view moves) {
    std::vector<Pointer> said;
    for (const char move : moves) {
        if (move == 'H') {
            play.strike();
        } else {
            // The place in "IEN" plus 1 is the menu entry, so N is 3. A letter that is not found
            // gives npos, which becomes -1 as an int and would choose entry 0.
            play.act(1 + static_cast<int>(std::string_view("IEN").find(move)));
            // The reply has to be noted before the turn is sat out, as the pointer moves on to
            // other texts.
            said.push_back(play.handler().pointer);
        }
        play.sit_out_turn();
    }
    return said;
}

TEST(Gelloop, AnExhaleAfterAnInhaleOrFourWithoutClearItForGood) {
    struct Case {
        std::string moves;
        std::vector<Pointer> said;
        bool spareable;
    };
    // Exhales count only in an unbroken run: the strike in "EEEHE" sends the last one back to 30.
    // An inhale makes the next exhale work at once, as "EEIE" shows with 12 and 32. Once cleared,
    // further Nothings answer 70, 71 and then 72 for good.
    for (const auto& [moves, said, spareable] :
         std::vector<Case>{{"EEEE", {30, 31, 33, 32}, true},
                           {"EEEHE", {30, 31, 33, 30}, false},
                           {"EEIE", {30, 31, 12, 32}, true},
                           {"IHNIE", {12, 60, 12, 32}, true},
                           {"IEIENNNN", {12, 32, 70, 71, 72, 72, 72, 72}, true}}) {
        SCOPED_TRACE(moves);
        BattlePlay play;
        play.start(BattleSet::gelloop);
        EXPECT_EQ(make_moves(play, moves), said);
        // A turn of 20 frames is the sign that Gelloop no longer attacks.
        EXPECT_EQ(play.turn().attacktimer == 20, spareable);
        play.spare();
        EXPECT_EQ(play.enemy().sparedenemy, spareable);
    }
}

TEST(Gelloop, EachEndingPaysItsRewardAndIsNotedAsTheFirstBattle) {
    struct Case {
        std::string moves;
        void (BattlePlay::*last)();
        int outcome;
        int exp;
        double gold_share;
    };
    for (const auto& [moves, last, outcome, exp, gold_share] :
         std::vector<Case>{{"IE", &BattlePlay::spare, 1, 0, 1},
                           {"IE", &BattlePlay::strike, -1, 3, 1.5},
                           {"", &BattlePlay::flee, -2, 0, 0}}) {
        SCOPED_TRACE(outcome);
        BattlePlay play;
        play.start(BattleSet::gelloop);
        // Read before any move, so that the share is taken of the full reward.
        const int gold = play.enemy().goldearned;
        make_moves(play, moves);
        (play.*last)();
        play.finish();
        EXPECT_EQ(play.flag(flag_first_battle), outcome);
        EXPECT_EQ(play.flag(flag_exp), exp);
        // Half a coin of tolerance allows for rounding: 1.5 times an odd reward lies between two
        // whole numbers.
        EXPECT_NEAR(play.flag(flag_gold), gold * gold_share, 0.5);
    }
}

TEST(Gelloop, FurtherNothingsStopItsAttacksAndTheFourthMakesItLieDownOnce) {
    BattlePlay play;
    play.start(BattleSet::gelloop);
    make_moves(play, "N");
    EXPECT_GE(play.turn().attacktimer, 155);
    const GelloopBody& body = *play.world().find<GelloopBody>();
    // These are the second to fifth Nothings. The fourth brings 62 and a turn of 110 frames with
    // the lying animation; the fifth repeats the 62 but gets the usual 30.
    for (const auto& [said, frames] :
         std::vector<std::pair<Pointer, int>>{{61, 30}, {73, 30}, {62, 110}, {62, 30}}) {
        play.act(3);
        EXPECT_EQ(play.handler().pointer, said);
        play.skip_replies();
        EXPECT_EQ(body.sprite == spr_GelloopBodyAnimation, frames == 110);
        play.sit_out_turn();
        EXPECT_EQ(play.turn().attacktimer, frames);
        EXPECT_TRUE(body.sprite == spr_GelloopBody);
    }
}

TEST(Gelloop, TheFallingBlobsSweepTheMiddleButLeaveATopCornerSafe) {
    for (const bool dodges : {false, true}) {
        BattlePlay play;
        play.start(BattleSet::gelloop);
        play.with_pattern(0, [&] { play.act(0); });
        play.skip_replies();
        play.game().input.set_key(Key::left, dodges);
        play.game().input.set_key(Key::up, dodges);
        // The dodger holds left and up for the whole turn, while the other heart moves down for 11
        // frames and then stays put.
        if (!dodges) play.hold_for(Key::down, 11);
        const auto is_hurt = [&] { return play.stats().hp < play.stats().maxhp; };
        // The end of the turn has to stop the wait too, since a heart that dodges is never hurt.
        play.wait_until([&] { return is_hurt() || !play.turn().attackstart; });
        EXPECT_NE(is_hurt(), dodges);
    }
}

TEST(Gelloop, TheJumperKeepsItsRhythmAndItsLandingPlaces) {
    BattlePlay play;
    play.start(BattleSet::gelloop);
    play.with_pattern(1, [&] { play.act(0); });
    play.skip_replies();
    play.stats().inv = 1000;
    const GelloopAttack03& blob = *play.world().find<GelloopAttack03>();
    for (const auto& [age, x] : {std::pair{15, 325}, {84, 383}}) {
        play.wait_until([&] { return blob.motion.moving(); });
        // The timer has already moved on by one when the jump is seen, hence the subtraction.
        EXPECT_EQ(play.turn().attacktimer - 1, age);
        play.wait_until([&] { return !blob.motion.moving(); });
        EXPECT_EQ(blob.x, x);
        EXPECT_NEAR(blob.y, 383, 0.001);
        // Exactly five at both landings, so those of the first must be gone by the second.
        EXPECT_EQ(play.world().count<GelloopAttack03_BounceEffect>(), 5);
    }
}

}  // namespace

}  // namespace vexmoor
