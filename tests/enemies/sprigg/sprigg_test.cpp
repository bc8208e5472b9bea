#include <gtest/gtest.h>

#include "enemies/sprigg/attacks.h"
#include "support/battle_play.h"

namespace vexmoor {
namespace {

bool a_seed_is_flying(BattlePlay& play) {
    const auto* seed = play.world().find<SpriggAttackPellet>();
    return seed != nullptr && seed->motion.moving();
}

void hear_warning(BattlePlay& play) {
    play.start(BattleSet::sprigg);
    play.wait_until([&] { return play.text() != nullptr; });
    play.wait(200);
    ASSERT_EQ(play.world().count<SpriggAttackPellet>(), 8);
    ASSERT_FALSE(a_seed_is_flying(play));
    play.read_text();
}

TEST(Sprigg, TheSeedsWaitForTheWarningAndAHeartThatKeepsMovingIsNotHit) {
    BattlePlay play;
    hear_warning(play);
    for (int left = 7; left >= 0; --left) {
        const Key way = play.handler().heart_position().y < 322 ? Key::down : Key::up;
        play.hold(way);
        const int frames =
            play.wait_until([&] { return play.world().count<SpriggAttackPellet>() == left; });
        play.release(way);
        if (left < 7) {
            EXPECT_EQ(frames, 23);
        }
    }
    play.wait_until([&] { return !play.world().any<SpriggAttackWall>(); });
    EXPECT_EQ(play.stats().hp, 20);
}

TEST(Sprigg, ItsThemePlaysFromTheApologyToTheSeventhLine) {
    BattlePlay play;
    const auto music = [&] { return play.game().audio.is_playing(play.game().battle.battlemusic); };
    play.flag(flag_maxhp_bonus) = 10;
    play.flag(flag_hp) = 30;
    hear_warning(play);
    play.wait_until([&] { return play.handler().pointer == 5; });
    EXPECT_FALSE(music());
    play.read_text();
    play.wait_until([&] { return play.handler().pointer == 2; });
    EXPECT_FALSE(play.world().any<SpriggAttackWall>());
    for (int line = 0; line < 8; ++line) {
        play.wait();
        play.wait_until([&] { return play.text()->typing.typed(); });
        EXPECT_EQ(music(), line < 6) << line;
        play.press(Key::z);
    }
}

}  // namespace
}  // namespace vexmoor
