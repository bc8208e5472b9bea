/*
 * Checks Flittern's body and its attacks, frame by frame where timing matters. The ACT tests go
 * through whole turns, while the attack tests force a pattern, skip the replies and look at the
 * bullets in the middle of the turn.
 */
#include "assets/sprites/flittern.h"

#include <gtest/gtest.h>

#include "battle/dust.h"
#include "battle/stage.h"
#include "enemies/flittern/attacks.h"
#include "enemies/flittern/body.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

// Console, Hit, Spare. Gives the texts of those turns.
std::vector<Pointer> make_moves(BattlePlay& play, std::string_view moves) {
    // Each letter is one turn, sat out to its end, so a caller who wants to look inside a turn has
    // to make that move itself.
    std::vector<Pointer> said;
    for (const char move : moves) {
        if (move == 'H') play.strike();
        if (move == 'S') play.spare();
        if (move == 'C') play.act(2);
        for (const Pointer text : play.sit_out_turn()) said.push_back(text);
    }
    return said;
}

TEST(Flittern, CheckAndARefusedSpareEndOnABoastAndBlowsKillItInTheAir) {
    BattlePlay play;
    play.start(BattleSet::flittern);
    play.act(0);
    EXPECT_EQ(play.read_text().size(), 2);
    play.sit_out_turn();
    EXPECT_NEAR(make_moves(play, "S").at(0).value(), 31, 1);
    // Stops at the first blow that kills. The limit of ten makes an enemy that won't die fail the
    // checks below instead of looping forever.
    for (int i = 0; i < 10 && !play.enemy().enemydeath; ++i) make_moves(play, "H");
    EXPECT_TRUE(play.world().any<Vaporise>());
    play.finish();
    EXPECT_EQ(play.flag(flag_exp), 2);
}

TEST(Flittern, ItShedsItsWingsAndLandsOnTheBoard) {
    BattlePlay play;
    play.start(BattleSet::flittern);
    make_moves(play, "CCC");
    // The fourth of these ACTs is made outside make_moves, which would sit out the very turn in
    // which the wings fall.
    play.act(2);
    play.skip_replies();
    const FlitternBody& body = *play.world().find<FlitternBody>();
    EXPECT_EQ(play.wait_until([&] { return play.world().count<LooseWing>() == 2; }), 30);
    const int frames = play.wait_until([&] { return body.sprite == spr_FlitternBodyPureFallen; });
    EXPECT_NEAR(frames, 10 + 17, 1);
    EXPECT_EQ(body.x, 320);
    EXPECT_NEAR(body.y, 202, 7);
    const double landed = body.y;
    play.sit_out_turn();
    // The body ends the turn 3 lower than it landed, and the spot where blows are shown has to
    // follow it down.
    EXPECT_NEAR(body.y, landed + 3, 0.001);
    EXPECT_NEAR(play.enemy().hitboxloc.y, body.y, 12);
    EXPECT_EQ(play.turn().attacktimer, 170);
    EXPECT_EQ(play.handler().pointer, 14);
    EXPECT_FALSE(play.world().any<LooseWing>());
}

TEST(Flittern, NineBatsCircleInPlainSightAndDiveAtAHeartThatKeepsStill) {
    BattlePlay play;
    play.start(BattleSet::flittern);
    play.with_pattern(0, [&] { play.act(0); });
    play.skip_replies();
    play.wait(48);
    EXPECT_EQ(play.world().count<FlitternAttackBat>(), 9);
    // The lower depth is drawn in front, so the bats must be below the board's inside or it would
    // cover them.
    EXPECT_LT(play.world().find<Bullet>()->depth, play.world().find<BoardInside>()->depth);
    const double hp = play.stats().hp;
    EXPECT_EQ(hp, play.stats().maxhp);
    play.wait_until([&] { return play.stats().hp < hp; }, 230);
    EXPECT_EQ(hp - play.stats().hp, 13 - play.stats().def);
}

TEST(Flittern, TheWindCarriesTheHeartWithItsGustsAndBatsComeTheOtherWay) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        BattlePlay play({.seed = seed});
        play.start(BattleSet::flittern);
        play.with_pattern(1, [&] { play.act(0); });
        play.skip_replies();
        // Keeps hits from disturbing the heart while its drift is measured.
        play.stats().inv = 1000;
        const double start = play.handler().heart_position().x;
        play.wait(20);
        // The wind moves at 3 a frame, so this is 1 or -1. The heart drifts 2 a frame, which makes
        // 40 after 20 frames, and the bats come at 10 against it.
        const double heading = play.world().find<FlitternAttackWind>()->motion.hspeed() / 3;
        EXPECT_EQ(play.handler().heart_position().x - start, 40 * heading);
        play.wait(200);
        EXPECT_EQ(play.world().find<FlitternAttackSideways>()->motion.hspeed(), -10 * heading);
        EXPECT_TRUE(resizeboard_wide.contains(play.handler().heart_position()));
    }
}

}  // namespace

}  // namespace vexmoor
