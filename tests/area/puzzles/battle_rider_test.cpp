/*
 * Checks what becomes of plates and a rock when a battle interrupts their room. The fixture first
 * walks the player over a plate and into the rock, then starts a battle, so each test begins
 * inside one. Hence come_back() goes first and meet_enemy() only after it.
 */
#include <gtest/gtest.h>

#include "area/puzzles/plates.h"
#include "area/puzzles/rocks.h"
#include "battle/transitions.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

constexpr NumberFlag entry = flag_ruins02_plates;
constexpr Point rock_placed{170, 105};
constexpr Point rock_pushed{190, 105};

// The player has crossed one of two plates and pushed the rock beyond it, and a battle has begun.
class BattleRiders : public testing::Test {
protected:
    void SetUp() override {
        const Properties counting{{"flagnum", 1.0 * entry.index}};
        play.stage({{"OverworldPressurePlates", {120, 100}, {}, counting},
                    {"OverworldPressurePlates", {120, 200}, {}, counting},
                    {"PushableRock", rock_placed},
                    marker("RockPathCollision", {184, 104, 196, 116})});
        // His walk at y 100 presses the plate at x 120 and pushes the rock one cell, 20 px, from
        // 170 to 190. The plate at y 200 lies off his way and stays up.
        play.hold_for(Key::right, 40);
        meet_enemy();
    }
    void meet_enemy() {
        play.player().battleshock = BattleShock::requested;
        play.wait_until([&] { return play.game().room() == rm_Battle; });
        play.wait(20);
    }
    void come_back() {
        leave_battle(play.game());
        play.wait_until([&] { return !play.game().battle.returnfrombattle; });
        play.wait(20);
    }
    // Looked up on each call, so no reference is kept across a change of room.
    PushableRock& rock() const { return *play.world().find<PushableRock>(); }

    Play play;
};

TEST_F(BattleRiders, ComeBackAsTheyWereUntilTheRoomIsLeft) {
    EXPECT_FALSE(rock().visible);
    come_back();
    // A second battle shows that being carried over twice neither loses nor doubles anything.
    meet_enemy();
    come_back();

    const auto plates = play.world().all<OverworldPressurePlates>();
    ASSERT_EQ(plates.size(), 2);
    EXPECT_TRUE(plates[0]->clicked() && plates[0]->visible);
    EXPECT_FALSE(plates[1]->clicked());
    EXPECT_EQ(play.flag(entry), 1);
    EXPECT_EQ(play.world().count<PushableRock>(), 1);
    EXPECT_EQ(rock().position(), rock_pushed);

    play.enter(rm_ruins11, Point{50, 50});
    EXPECT_EQ(play.flag(entry), 0);
    EXPECT_EQ(rock().position(), rock_placed);
}

TEST_F(BattleRiders, AreGoneAfterALostBattle) {
    play.enter(rm_Gameover);
    EXPECT_FALSE(play.world().any<PushableRock>());
    EXPECT_FALSE(play.world().any<OverworldPressurePlates>());
}

}  // namespace
}  // namespace vexmoor
