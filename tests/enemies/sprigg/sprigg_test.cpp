/*
 * Follows Sprigg's scripted battle from the warning to the buttons and its death. The helpers
 * bring a play to a known point: one stops when the first warning has been read, the other once
 * the talking is over and the buttons are out. From there the tests steer the heart by keys and
 * compare frames, music and pictures.
 */
#include "assets/sprites/sprigg.h"

#include <gtest/gtest.h>

#include "battle/board_buttons.h"
#include "battle/heart.h"
#include "battle/transitions.h"
#include "enemies/sprigg/attacks.h"
#include "enemies/sprigg/body.h"
#include "support/battle_play.h"
#include "support/slash_shot.h"

namespace vexmoor {
namespace {

// Having no seed at all counts as none flying, so the null check comes first.
bool a_seed_is_flying(BattlePlay& play) {
    const auto* seed = play.world().find<SpriggAttackPellet>();
    return seed != nullptr && seed->motion.moving();
}

// The 200 frames show that the seeds wait for the reader and not for a timer. A failed ASSERT
// leaves only this helper, and the calling test goes on.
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
        // The way is chosen once for each seed, always towards the farther half, so the heart is
        // on the move while the seed flies.
        const Key way = play.handler().heart_position().y < 322 ? Key::down : Key::up;
        play.hold(way);
        const int frames =
            play.wait_until([&] { return play.world().count<SpriggAttackPellet>() == left; });
        play.release(way);
        // The first wait also contains the time before the first seed sets off, so only the seven
        // gaps between seeds are compared.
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
        // Lets the key press take effect first, or the line just finished could still answer that
        // it is typed.
        play.wait();
        play.wait_until([&] { return play.text()->typing.typed(); });
        EXPECT_EQ(music(), line < 6) << line;
        play.press(Key::z);
    }
}

// Reads every text, unharmed, until the flower has offered its buttons and stopped talking.
void reach_the_buttons(BattlePlay& play) {
    play.start(BattleSet::sprigg);
    Input& input = play.game().input;
    play.wait_until(
        [&] {
            // Renewed on each frame, so that no hit lands however long the talk lasts.
            play.stats().inv = 2;
            const Textbox* box = play.text();
            // Presses only when the key is up, which releases it on the frame after, so each text
            // gets a press of its own.
            input.set_key(Key::z, !input.held(Key::z) && box != nullptr && box->typing.typed());
            // A missing box is not enough, since there is none between two texts either; the timer
            // rules those gaps out.
            return play.turn().attacktimer > 501 && box == nullptr;
        },
        5000);
    play.release(Key::z);
}

TEST(Sprigg, StruckItWiltsFrameByFrameUnderASlashThatStaysOnItsLastFrame) {
    BattlePlay play;
    reach_the_buttons(play);
    const auto* fight = play.world().find<FightButtonBB>();
    play.hold(Key::left);
    play.wait_until([&] { return fight->is_touched(); });
    play.release(Key::left);
    play.hold(Key::z);
    play.wait_until([&] { return play.world().any<SpriggKill>(); });
    play.release(Key::z);

    constexpr int last_slash_frame = 5;
    const auto& body = *play.world().find<SpriggBody>();
    std::vector<int> dying_frames;  // as they come after the shaking, each with its length
    std::vector<int> lengths;
    std::vector<int> slash_shown;
    for (int age = 1; !play.world().any<BattleExitFade>(); ++age) {
        if (age % 25 == 2) {
            // Shots are taken at ages 2, 27, 52 and so on. The first falls in slash frame 0, and
            // from 27 / 5 = 5 on it must stay at the last.
            const int slash = std::min(age / 5, last_slash_frame);
            slash_shown.push_back(shows_slash(play.handler(), play.shot(), slash));
        } else {
            play.wait();
        }
        if (body.sprite != spr_SpriggBodyDeath || play.enemy().enemyshake) continue;
        // Compares with the latest entry only, because frame 0 comes twice and needs a length for
        // each time.
        if (dying_frames.empty() || dying_frames.back() != body.frame()) {
            dying_frames.push_back(body.frame());
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    EXPECT_GE(slash_shown.size(), 6);
    // Kept as a list of ones so that a failure shows which shot lacked the slash.
    EXPECT_EQ(slash_shown, std::vector<int>(slash_shown.size(), 1));
    ASSERT_EQ(dying_frames, (std::vector<int>{0, 1, 0, 2, 3}));
    EXPECT_EQ(lengths[1], 1) << "a silent flower closes its first dying frame at once";
    EXPECT_EQ(lengths[2], 19);
    EXPECT_EQ(lengths[3], 20);
}

}  // namespace
}  // namespace vexmoor
