/*
 * Plays battles through BattlePlay, key by key and frame by frame, and checks what follows a
 * strike: the damage for the moment the marker is stopped, a miss, the rewards of a kill and the
 * dust of the dead enemy. Each wait goes on from where the last one ended, so the expected frame
 * counts follow one another.
 */
#include <gtest/gtest.h>

#include "assets/sprites/battle.h"
#include "battle/dust.h"
#include "battle/enemy_body.h"
#include "battle/timing_bar.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

TEST(Strike, DamageGrowsTowardTheMiddleAndOnASpareableEnemy) {
    struct Case {
        int moves;
        SpareState state;
        int damage;
    };
    for (const auto [moves, state, damage] : {Case{1, SpareState::normal, 1},
                                              {23, SpareState::normal, 32},
                                              {23, SpareState::spareable, 37},
                                              {40, SpareState::normal, 8}}) {
        BattlePlay play;
        play.start(BattleSet::hopscot);
        play.enemy().enemyspare = state;
        play.choose(Command::fight);
        play.press(Key::z);
        play.wait(moves - 1);
        play.press(Key::z);
        EXPECT_EQ(play.enemy().enemyhpmax - play.enemy().enemyhp, damage) << moves;

        play.wait_until([&] { return play.enemy().enemyshake; }, 30);
        // Counted from the frame in which the shaking was seen; the 9 below is counted from
        // attackstart in turn.
        EXPECT_EQ(play.wait_until([&] { return play.turn().attackstart; }), 26);
        EXPECT_EQ(play.wait_until([&] { return !play.world().any<HitboxBattleHandler>(); }), 9);
    }
}

TEST(Strike, TheMarkerRunsOffOnItsFortySixthMove) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    play.choose(Command::fight);
    play.press(Key::z);
    EXPECT_EQ(play.wait_until([&] { return play.turn().attackstart; }), 45);
    play.press(Key::z);
    EXPECT_EQ(play.enemy().enemyhp, play.enemy().enemyhpmax);
    EXPECT_FALSE(play.text()->canskip);
}

TEST(Strike, AKillPaysOnceCountsAndRaisesTheLevel) {
    BattlePlay play;
    // 9 points and the 10 earned make 19. The level takes 10 of them, which leaves 9 again at the
    // end. The 19 kills below are one short of clearing the area.
    play.flag(flag_exp) = 9;
    play.flag(flag_hp) = 15;
    play.flag(flag_gold) = 100;
    play.flag(flag_kills_area0) = 19;
    play.start(BattleSet::hopscot);
    play.enemy().goldearned = 15;
    play.enemy().enemyspare = SpareState::spareable;
    play.enemy().instakill = true;
    play.strike();
    play.wait(2);
    EXPECT_FALSE(play.world().any<EnemyBody>());
    EXPECT_EQ(play.world().find<Vaporise>()->sprite.name(), "spr_HopscotDeadWhite");
    EXPECT_EQ(play.read_text().front(),
              "* YOU WON!#* You earned 10 XP and 22 GOLD.#* Your LOVE Increased.");
    // The flags are read after the battle has closed, so a second payment on the way out would
    // show, as 144 GOLD instead of 122.
    play.finish();

    for (const auto& [entry, value] : {std::pair(flag_lv, 2),
                                       {flag_exp, 9},
                                       {flag_hp, 19},
                                       {flag_maxhp, 24},
                                       {flag_gold, 122},
                                       {flag_kills, 1},
                                       {flag_area_cleared, 1},
                                       {flag_first_battle, -1}}) {
        EXPECT_EQ(play.flag(entry), value) << "entry " << entry.index;
    }
}

TEST(Dust, IsCutInTwentyFramesWaitsAndThenAllBlowsAway) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    auto& dust = play.world().spawn<Vaporise>({}, spr_BattleBackground, 1);
    play.wait();
    // One frame cuts a twentieth of the picture, 3840 of its 76800 pixels.
    EXPECT_EQ(dust.pieces(), 320 * 240 / 20);
    play.wait(60);
    // After 61 frames, far more than the cutting needs, there is one piece for each pixel, and
    // they stay until rise() lets them go.
    EXPECT_EQ(dust.pieces(), 320 * 240);
    dust.rise();
    play.wait_until([&] { return !play.world().any<Vaporise>(); }, 500);
}

}  // namespace

}  // namespace vexmoor
