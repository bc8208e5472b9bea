/*
 * Plays the rooms where plates and a lever open a way, by setting the player on plates, pulling
 * the lever and reading the room's flag. The flag holds the count: right plates raise it, a wrong
 * one lowers it, and a pull at the full count adds one more, which settles the puzzle. Five right
 * plates thus end at 6, and the road's four at 5.
 */
#include "area/puzzles/plates.h"

#include <gtest/gtest.h>

#include "area/puzzles/switches.h"
#include "harness/play.h"
#include "overworld/encounters.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

// The practice ward's plates, and the pictured road's in the order of their turns.
constexpr std::array<Point, 5> right_plates{
    {{280, 100}, {240, 140}, {280, 140}, {320, 140}, {280, 180}}};
constexpr Point wrong_plate{240, 100};
constexpr std::array<Point, 4> road{{{280, 120}, {240, 120}, {160, 120}, {200, 120}}};

class Plates : public testing::Test {
protected:
    void visit(Room room) {
        play.flag(flag_flower_alive) = 0;
        play.enter(room);
        // Removed after every entry, since each visit brings them back and a scene or battle would
        // cut into the steps.
        world().destroy_all<StoryArea>();
        world().destroy_all<RandomEncounterHandler>();
    }
    void SetUp() override { play.new_game(); }
    World& world() const { return play.world(); }

    // Sets him straight onto the plate, so none in between is touched; the one frame lets the
    // plate notice him.
    void tread(Point plate) {
        play.player().move_to(plate + Point{10, 0});
        play.wait();
    }
    void pull() {
        play.player().move_to(world().find<OverworldTempleSwitch>()->position() + Point{10, 16});
        play.press(Key::z);
    }
    int pressed() const {
        const auto plates = world().all<OverworldPressurePlates>();
        return static_cast<int>(std::ranges::count_if(plates, &OverworldPressurePlates::clicked));
    }
    // Gives the x he reaches. At 3 px a frame, 22 frames lead from 380 to 446 on an open way,
    // hence the bounds of 440 for open and 400 for barred.
    double walk_right_from(Point start) {
        play.player().move_to(start);
        play.hold_for(Key::right, 22);
        return play.player().x;
    }

    Play play;
};

TEST_F(Plates, TheRightOnesAndTheLeverOpenTheWayForGood) {
    visit(rm_ruins02);
    for (const Point plate : right_plates) tread(plate);
    // A plate already pressed must not count twice.
    tread(right_plates[0]);
    EXPECT_EQ(play.flag(flag_ruins02_plates), 5);
    EXPECT_LT(walk_right_from({380, 130}), 400);

    pull();
    pull();
    EXPECT_EQ(play.flag(flag_ruins02_plates), 6);
    EXPECT_EQ(pressed(), 9);
    EXPECT_GT(walk_right_from({380, 130}), 440);

    visit(rm_ruins01);
    visit(rm_ruins02);
    tread(right_plates[0]);
    tread(wrong_plate);
    pull();
    EXPECT_EQ(play.flag(flag_ruins02_plates), 6);
    EXPECT_TRUE(world().find<OverworldTempleSwitch>()->clicked());
}

TEST_F(Plates, LieBehindThePlayerWhereverHeStands) {
    visit(rm_ruins02);
    tread(right_plates[0]);
    for (const Point at : {Point{100, 300}, {280, 100}, {500, 400}}) {
        play.player().move_to(at);
        play.wait();
        for (const auto* plate : world().all<OverworldPressurePlates>()) {
            EXPECT_GT(plate->depth, play.player().depth) << at.x;
        }
    }
}

TEST_F(Plates, AnEarlyPullSpringsBackAndKeepsAPlatePressedMeanwhile) {
    visit(rm_ruins02);
    for (const Point plate : right_plates) tread(plate);
    tread(wrong_plate);
    EXPECT_EQ(play.flag(flag_ruins02_plates), 4);

    pull();
    EXPECT_EQ(pressed(), 0);
    // Trodden before the lever has sprung back, so its return must not wipe the new count of 1.
    tread(right_plates[0]);
    const auto& lever = *world().find<OverworldTempleSwitch>();
    EXPECT_EQ(play.wait_until([&] { return !lever.clicked(); }), 3);
    EXPECT_EQ(play.flag(flag_ruins02_plates), 1);
}

TEST_F(Plates, OrderedOnesCountInTurnAndGiveBackOnlyThat) {
    visit(rm_ruins08_5);
    // Only the first and the last count: plates 2 and 3 come while plate 1 is still due. All four
    // go down, yet the flag reaches 2.
    for (const int turn : {0, 2, 3, 1}) tread(road.at(turn));
    EXPECT_EQ(pressed(), 4);
    EXPECT_EQ(play.flag(flag_ruins08_5_plates), 2);

    visit(rm_ruins01);
    // Leaving takes back the 2 that were counted; taking back all four pressed would give -2.
    EXPECT_EQ(play.flag(flag_ruins08_5_plates), 0);

    visit(rm_ruins08_5);
    for (const Point plate : road) tread(plate);
    pull();
    EXPECT_EQ(play.flag(flag_ruins08_5_plates), 5);
}

TEST_F(Plates, OneWithoutAnEntryCountsIntoNothing) {
    play.stage({{"OverworldPressurePlates", {200, 100}},
                {"OverworldPressurePlates", {240, 100}, {}, {{"flagnum", 0.0}}}});
    // A copy of all the flags, so a write to any of them would show.
    const Flags before = play.game().flag;
    tread({200, 100});
    tread({240, 100});
    EXPECT_EQ(pressed(), 2);
    EXPECT_EQ(play.game().flag, before);
}

}  // namespace
}  // namespace vexmoor
