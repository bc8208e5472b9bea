/*
 * Checks scenery whose picture follows its position, a story flag or something that happened
 * earlier, and a tree that takes over the camera. Some tests use a room's own contents, others
 * stage a single prop and step the frames.
 */
#include "assets/sprites/props.h"

#include <gtest/gtest.h>

#include "area/props/brackle.h"
#include "area/props/furniture.h"
#include "area/props/water.h"
#include "assets/sprites/figures.h"
#include "harness/play.h"
#include "overworld/camera.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

TEST(Props, WaterRowsAlternateFromTheSignBesideTheFirst) {
    const std::vector light{spr_TempleWater_LeftTop, spr_TempleWater_MiddleTop,
                            spr_TempleWater_RightTop};
    const std::vector dark{spr_TempleWater_LeftBottom, spr_TempleWater_MiddleBottom,
                           spr_TempleWater_RightBottom};
    Play play;
    play.new_game();
    play.enter(rm_ruins01);
    const auto cells = play.world().all<TempleWater>();
    ASSERT_FALSE(cells.empty());
    for (const TempleWater* cell : cells) {
        // Cells are 20 wide and high, and both channels begin at y 60. The cell at (80, 100) is in
        // the west channel, row 2, column 1, so it shows the light middle picture.
        const bool west = cell->x < 200;  // its signs are light, the east channel's dark
        const int row = static_cast<int>(cell->y - 60) / 20;
        const int column = static_cast<int>(cell->x - (west ? 60 : 320)) / 20;
        // Even rows are light in the west and dark in the east; odd rows are the other way round.
        EXPECT_EQ(cell->sprite, ((row % 2 == 0) == west ? light : dark).at(column));
    }
}

TEST(Props, TheCheeseFumesForOneVisit) {
    Play play;
    play.stage({{"TempleCheesyTable", {200, 100}}});
    auto& table = *play.world().find<TempleCheesyTable>();
    table.burst();
    for (const int frame : {1, 1, 3, 2, 3}) {
        play.wait(10);
        EXPECT_EQ(table.frame(), frame);
    }
    // The room now holds a new table, so it is looked up again instead of using the old reference.
    play.enter(rm_ruins11);
    EXPECT_EQ(play.world().find<TempleCheesyTable>()->frame(), 4);
}

TEST(Props, ThePlantFollowsTheLeavesTakenUpToItsLastStage) {
    Play play;
    play.stage({{"BrackleFlower", {200, 100}}});
    // One leaf already changes the picture, and 7 leaves show the last stage.
    for (const auto& [leaves, picture] :
         {std::pair{1, spr_BrackleFlower02}, {7, spr_BrackleFlower06}}) {
        play.flag(flag_leaves_taken) = leaves;
        play.wait();
        EXPECT_EQ(play.world().find<BrackleFlower>()->sprite, picture);
    }
}

TEST(Props, TheTreePansTheCameraUpAndBringsItBack) {
    Play play;
    play.stage({{"OverworldTreeMiddle", {280, 190}}}, {280, 300}, rm_ruins08);
    play.wait();
    // A reference, so the wait at the end sees the change that the tree makes.
    CameraType& cameratype = play.game().camera.cameratype;
    cameratype = CameraType::manual;
    play.wait(40);
    EXPECT_EQ(play.world().find<Camera>()->y, 200);
    // This step sends the camera back, and following resumes after exactly 20 frames.
    play.flag(flag_tree_step) = 2.5;
    EXPECT_EQ(play.wait_until([&] { return cameratype == CameraType::follow; }), 20);
}

}  // namespace
}  // namespace vexmoor
