/*
 * Tests Oglin's two attacks by playing them over many seeds, once with a still heart and once with
 * a simulated player, and then checks what he pays. The simulated player works one frame at a
 * time: it updates which bullets it has noticed, scores nine ways to move and holds the arrows for
 * the best. Its choices rest only on the seed and the board, so a run can be repeated.
 */
#include "assets/sprites/oglin.h"

#include <map>

#include <gtest/gtest.h>

#include "battle/dust.h"
#include "core/keys.h"
#include "enemies/oglin/attacks.h"
#include "enemies/oglin/body.h"
#include "support/battle_play.h"

namespace vexmoor {
namespace {

constexpr int rings = 0;
constexpr int eyes = 1;

void start_attack(BattlePlay& play, int pattern) {
    // The bonus and the hp go together and must be set before the battle starts. Starting from 100
    // lets a heart take several hits, and anything below it means that it was hurt.
    play.flag(flag_maxhp_bonus) = 80;
    play.flag(flag_hp) = 100;
    play.start(BattleSet::oglin);
    play.with_pattern(pattern, [&] { play.act(0); });
    play.skip_replies();
}

// Steers by what is on the board, and takes a quarter of a second to notice anything new there.
class Dodger {
public:
    explicit Dodger(BattlePlay& play) : play_(play) {}

    void play_frame() {
        look();
        // Standing still is the first choice and only a strictly lower danger replaces it, so a
        // tie never makes the heart fidget.
        Point best;
        for (const double across : {0, -1, 1}) {
            for (const double down : {0, -1, 1}) {
                if (danger({across, down}) < danger(best)) best = {across, down};
            }
        }
        for (const Facing way : {Facing::left, Facing::right, Facing::up, Facing::down}) {
            const Point unit = unit_vector(way);
            // An arrow is held when it points along the chosen way: for {-1, 1} that is left and
            // down. The others are set to false, which lets go of the keys of the frame before.
            play_.game().input.set_key(arrow_key(way), unit.x * best.x + unit.y * best.y > 0);
        }
        play_.wait();
    }

private:
    // Both lists are rebuilt from the bullets that exist now, so danger() never follows a pointer
    // to one that is gone. A bullet is noticed on its ninth frame in a row inside the board, and
    // one that leaves has to be noticed anew.
    void look() {
        std::map<const Bullet*, int> watched;
        noticed_.clear();
        for (const Bullet* bullet : play_.world().all<Bullet>()) {
            if (!play_.handler().board.edges.contains(bullet->position())) continue;
            watched[bullet] = watched_[bullet] + 1;
            if (watched[bullet] > 8) noticed_.push_back(bullet);
        }
        watched_ = watched;
    }

    // Adds up the next 14 frames. The heart is taken to move 4 a frame for 8 frames and then to
    // stop, 32 away on each axis used.
    double danger(Point way) const {
        const Box& board = play_.handler().board.edges;
        double sum = 0;
        for (int ahead = 1; ahead <= 14; ++ahead) {
            Point heart = play_.handler().heart_position() + way * (4 * std::min(ahead, 8));
            heart.y = std::clamp(heart.y, board.top + 14, board.bottom - 14);
            // A weak pull to the middle, which decides when no bullet is near: 20 away costs 0.1 a
            // frame.
            sum += distance(heart, board.centre()) / 200;
            for (const Bullet* bullet : noticed_) {
                const Point there = bullet->position() + Point{bullet->motion.hspeed() * ahead, 0};
                const double room = bullet->motion.moving() ? 28 : 44;
                // Only bullets closer than their room count, and sooner weighs more. A moving one
                // 18 away costs 10 squared, 100 for the next frame but 25 for the fourth.
                sum += std::pow(std::max(0.0, room - distance(heart, there)), 2) / ahead;
            }
        }
        return sum;
    }

    BattlePlay& play_;
    std::map<const Bullet*, int> watched_;  // for how many frames
    std::vector<const Bullet*> noticed_;
};

TEST(Oglin, BothAttacksHurtAHeartThatKeepsStillAndCanBeDodged) {
    constexpr int seeds = 10;
    for (const int pattern : {rings, eyes}) {
        const auto unhurt_turns = [&](bool dodges) {
            int turns = 0;
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                BattlePlay play({.seed = seed});
                start_attack(play, pattern);
                Dodger dodger(play);
                while (play.turn().attackstart) dodges ? dodger.play_frame() : play.wait();
                if (play.stats().hp == 100) ++turns;
            }
            return turns;
        };
        // The still heart must be hit with every seed, while the dodger needs to come through only
        // half of them.
        EXPECT_EQ(unhurt_turns(false), 0) << pattern;
        EXPECT_GE(unhurt_turns(true), seeds / 2) << pattern;
    }
}

TEST(Oglin, AnEyeIsHarmlessWhileItWarnsAndShutsOnceItHasHurt) {
    BattlePlay play;
    start_attack(play, eyes);
    play.wait_until([&] { return play.world().any<OglinAttackEye>(); });
    // A handle and not a pointer, because the eye is expected to be gone by the last check.
    const Handle<OglinAttackEye> aimed = *play.world().all<OglinAttackEye>().back();
    ASSERT_EQ(aimed.get()->position(), play.handler().heart_position());

    EXPECT_NEAR(play.wait_until([&] { return play.stats().hp < 100; }), 25, 2);
    play.wait(3);
    EXPECT_EQ(aimed.get(), nullptr);
}

TEST(Oglin, KilledAfterTurningWhiteHeLeavesWhiteDustAndMoreGold) {
    BattlePlay play;
    play.start(BattleSet::oglin);
    const int gold = play.enemy().goldearned;
    for (const int entry : {1, 1, 1, 2}) {
        play.act(entry);
        play.sit_out_turn();
    }
    EXPECT_EQ(play.handler().pointer, 18);
    EXPECT_EQ(play.world().find<OglinBody>()->sprite, spr_OglinPureJoyTears);

    // Makes sure that a single strike kills him, however well it lands.
    play.enemy().enemyhp = 1;
    play.strike();
    EXPECT_EQ(play.world().find<Vaporise>()->sprite, spr_OglinDeadPure);
    play.finish();
    // Whole-number division drops the odd half: 15 would pay 22.
    EXPECT_EQ(play.flag(flag_gold), gold + gold / 2);
    EXPECT_EQ(play.flag(flag_exp), 7);
}

TEST(Oglin, FleeingFromHimPaysNothing) {
    BattlePlay play;
    play.start(BattleSet::oglin);
    play.flee();
    play.finish();
    EXPECT_EQ(play.flag(flag_gold) + play.flag(flag_exp), 0);
}

}  // namespace
}  // namespace vexmoor
