/*
 * Plays the dummy battle by keys and checks what it leaves in the story step and rating flags. A
 * blow's rating depends on where the marker stands when the second press comes, so the first two
 * tests share a helper that strikes at a chosen reach.
 */
#include <gtest/gtest.h>

#include "battle/heart.h"
#include "battle/timing_bar.h"
#include "support/battle_play.h"

namespace vexmoor {
namespace {

// Strikes with the marker about this far from the bar's end, having sat through the lessons.
void strike_at(BattlePlay& play, double reach) {
    play.start(BattleSet::dummy);
    play.sit_out_turn();
    play.choose(Command::fight);
    play.press(Key::z);
    const auto& bar = *play.world().find<HitboxBattleHandler>();
    // The bar's middle is 320, where the reach is 272. A reach of 48 is met within 224 of the
    // middle (96 to 544), one of 192 within 80 (240 to 400).
    play.wait_until([&] { return 272 - std::abs(bar.hitloc() - 320) >= reach; });
    play.press(Key::z);
}

TEST(Dummy, AWeakBlowIsMetWithSilenceAndItsRatingOutlastsATalk) {
    BattlePlay play;
    strike_at(play, 48);
    play.wait_until([&] { return play.turn().alwaysdo; });
    EXPECT_EQ(play.sit_out_turn(), std::vector<Pointer>{2});
    play.act(1);
    play.finish();
    EXPECT_EQ(play.flag(flag_dummy_rating), 0);
    EXPECT_EQ(play.flag(flag_ruins02_step), 5);
}

TEST(Dummy, ItCollapsesOverAnEmptyBoardBeforeTheVictory) {
    BattlePlay play;
    strike_at(play, 192);
    play.wait_until([&] { return play.flag(flag_ruins02_step) == 5.9; });
    play.wait(10);
    // The empty board is checked on 64 frames in a row, and the text must be there two frames
    // after the last of them.
    for (int frame = 11; frame <= 74; ++frame) {
        const HeartMain* heart = play.handler().heart();
        ASSERT_TRUE(heart == nullptr || heart->outside_view()) << frame;
        ASSERT_FALSE(play.world().any<HitboxBattleHandler>()) << frame;
        ASSERT_EQ(play.text(), nullptr) << frame;
        play.wait();
    }
    play.wait();
    EXPECT_NE(play.text(), nullptr);
    EXPECT_EQ(play.flag(flag_dummy_rating), 1);
}

TEST(Dummy, WithoutTheTutorNobodyRemarksOnAMissAndFleeingLeavesTheStoryAlone) {
    BattlePlay play;
    play.flag(flag_flower_alive) = 0;
    play.flag(flag_ruins02_step) = 4;
    play.start(BattleSet::dummy);
    play.miss();
    play.sit_out_turn();
    // The tutor's remarks on misses start at 110, so a lower pointer means that none was made.
    EXPECT_LT(play.handler().pointer, 110);
    play.flee();
    play.finish();
    EXPECT_EQ(play.flag(flag_ruins02_step), 4);
}

}  // namespace
}  // namespace vexmoor
