/*
 * Checks how Hopscot is won over and what sparing him pays, then plays his two attacks against a
 * heart whose moves are scripted. Replies and flavour texts are told apart by when the pointer is
 * read: straight after the ACT or after the turn. Hits are measured from 20 hp, so the amount lost
 * shows which bullet struck.
 */
#include <gtest/gtest.h>

#include "battle/dust.h"
#include "enemies/hopscot/attacks.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

TEST(Hopscot, ThreeComplimentsWinHimOverUntilHeIsThreatenedOrStruck) {
    struct Case {
        std::string moves;          // Compliment, Threat, Strike
        std::vector<Pointer> said;  // for all but the strikes
        bool spareable;
    };
    // Three compliments answer 8, 13 and 9. A strike before the third changes nothing, as "CCSC"
    // shows, but one after it sends the next compliment back to 8. A threat does so at either
    // time, answered with 10 before he is won over and 11 after.
    for (const auto& [moves, said, spareable] :
         std::vector<Case>{{"CCCCC", {8, 13, 9, 19, 19}, true},
                           {"CCSC", {8, 13, 9}, true},
                           {"CCTC", {8, 13, 10, 8}, false},
                           {"CCCTC", {8, 13, 9, 11, 8}, false},
                           {"CCCSC", {8, 13, 9, 8}, false}}) {
        BattlePlay play;
        play.start(BattleSet::hopscot);
        std::vector<Pointer> replies;
        for (const char move : moves) {
            if (move == 'S') {
                play.strike();
            } else {
                play.act(move == 'C' ? 1 : 2);
                replies.push_back(play.handler().pointer);
            }
            play.sit_out_turn();
        }
        EXPECT_EQ(replies, said) << moves;
        EXPECT_EQ(play.enemy().spare, spareable) << moves;
        EXPECT_EQ(play.enemy().is_spareable(), spareable) << moves;
    }
}

TEST(Hopscot, SparingIsRefusedAtFirstAndThenPaysGoldButNoExp) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    const int gold = play.enemy().goldearned;
    play.spare();
    // A refusal is spoken by the enemy in a bubble, unlike the plain text that closes a battle.
    EXPECT_TRUE(play.text()->dialogbubble());
    play.sit_out_turn();
    for (int i = 0; i < 3; ++i) {
        play.act(1);
        play.sit_out_turn();
    }
    EXPECT_EQ(play.turn().attacktimer, 20);
    EXPECT_EQ(play.handler().pointer, 17);

    play.spare();
    EXPECT_EQ(play.world().count<DustCloud>(), 15);
    EXPECT_NE(play.read_text().front().find("earned 0 XP"), std::string::npos);
    play.finish();
    EXPECT_EQ(play.flag(flag_gold), gold);
    EXPECT_EQ(play.flag(flag_exp), 0);
    EXPECT_EQ(play.flag(flag_first_battle), 1);

    // The same play goes into a second battle. Fleeing from a first one would change the note, so
    // the 1 that stays shows that only the first is written down.
    play.start(BattleSet::hopscot);
    EXPECT_EQ(play.enemy().expearned, 3);
    play.flee();
    EXPECT_EQ(play.flag(flag_first_battle), 1);
}

TEST(Hopscot, NineDotsHuntTheHeartAndGoWithTheTurn) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    play.with_pattern(0, [&] { play.act(0); });
    play.skip_replies();
    play.stats().inv = 1000;
    // The turn has one frame left here, which is why a single wait below must take both the attack
    // and its dots away.
    play.wait(278);
    EXPECT_EQ(play.world().count<HopscotAttackDot>(), 9);
    for (const auto* dot : play.world().all<HopscotAttackDot>()) {
        EXPECT_TRUE(resizeboard_small.contains(dot->position()));
    }
    play.wait();
    EXPECT_FALSE(play.turn().attackstart || play.world().any<Bullet>());
}

TEST(Hopscot, ATongueThatHitsIgnoresDefenceCutsTheTurnShortAndIsRemarkedOnOnce) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    for (const bool is_first : {true, false}) {
        // Full hp again for the second round, so both hits are measured alike.
        play.stats().hp = 20;
        play.with_pattern(1, [&] { play.act(0); });
        play.skip_replies();
        play.wait_until([&] { return play.stats().hp < 20; });
        // The tongue takes 5 whatever the defence.
        EXPECT_EQ(play.stats().hp, 15);
        EXPECT_EQ(play.text() != nullptr, is_first);
        play.wait_until([&] { return !play.world().any<HopscotTongue>(); });
        EXPECT_FALSE(play.world().any<HopscotAttackSaliva>());
        // The hit moves the timer forward to 166, and no saliva may come in the time that remains.
        EXPECT_EQ(play.turn().attacktimer, 166);
        play.sit_out_turn();
        EXPECT_EQ(play.handler().pointer, 6);
        EXPECT_EQ(play.world().count<Textbox>(), 1);
    }
}

TEST(Hopscot, ADodgedTongueComesFromTheNearerSideAndSpitsThreeBlobs) {
    for (const Key side : {Key::left, Key::right}) {
        BattlePlay play;
        play.start(BattleSet::hopscot);
        play.with_pattern(1, [&] { play.act(0); });
        play.skip_replies();
        // First goes to one side, then up out of the tongue's reach; a heart that stayed would be
        // hit and see no saliva.
        play.hold_for(side, 22);
        play.hold_for(Key::up, 12);
        play.wait_until([&] { return play.world().any<HopscotAttackSaliva>(); });
        EXPECT_EQ(play.world().count<HopscotAttackSaliva>(), 3);
        // The names run against the heart's side: the Right tongue is the one that meets a heart
        // on the left, at 294.
        EXPECT_EQ(play.world().any<HopscotAttackTongueRight>(), side == Key::left);
        EXPECT_EQ(play.world().find<HopscotTongue>()->x, side == Key::left ? 294 : 344);
        play.wait_until([&] { return play.stats().hp < 20; }, 60);
        EXPECT_EQ(play.stats().hp, 17);
        // The blob that hit is used up, and the other two fly on.
        EXPECT_EQ(play.world().count<HopscotAttackSaliva>(), 2);
    }
}

}  // namespace

}  // namespace vexmoor
