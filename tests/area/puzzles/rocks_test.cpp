/*
 * Pushes rocks about and checks where they come to rest. A rock slides 20 px at a time, onto a
 * cell marked for it, unless something bars the way. The player cannot move during a slide, so his
 * move flag tells the tests when one begins and ends. Small staged maps try the single rules, and
 * the last test crosses a real room with all of them at work.
 */
#include "area/puzzles/rocks.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "harness/play.h"
#include "overworld/encounters.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

using enum Facing;

constexpr Point rock_at{210, 205};

// Marks where a rock may come to rest: for {230, 205} the box runs from 224, 204 to 236, 216.
Placement path_cell(Point rock) {
    return marker("RockPathCollision", Box::of({12, 12}, rock - Point{6, 1}));
}

TEST(Rocks, SlideOneCellFromEverySideWhereverTheWalkBegan) {
    Play play;
    for (const Facing way : {left, right, up, down}) {
        // He walks 3 px a frame, so three distances a pixel apart meet the rock at each phase of
        // his step.
        for (const int run_up : {30, 31, 32}) {
            const Point goal = rock_at + unit_vector(way) * 20;
            play.stage({{"PushableRock", rock_at}, path_cell(goal)},
                       rock_at - unit_vector(way) * run_up);
            play.hold(arrow_key(way));
            play.wait_until([&] { return !play.player().move; }, 10);
            EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 9);
            // He goes on pushing, but no cell is marked beyond the goal, so the rock has to stay
            // there.
            play.hold_for(arrow_key(way), 20);
            const auto& rock = *play.world().find<PushableRock>();
            EXPECT_EQ(rock.position(), goal);
            EXPECT_FALSE(rock.overlaps(play.player()));
        }
    }
}

TEST(Rocks, StayPutWhenTheWayIsBarred) {
    const Point next = rock_at + Point{20, 0};
    const std::vector<std::vector<Placement>> maps{
        {{"PushableRock", rock_at}, {"PushableRock", next}},
        {{"PushableRock", rock_at}, marker("CollisionMask", {220, 200, 240, 220})},
        {{"PushableRock", rock_at, {}, {{"block_right", 1.0}}}},
        {{"PushableRock", rock_at, {}, {{"moveable", 0.0}}}}};
    Play play;
    // Copied, as the cell is added to it. With the cell in place, only the map's own obstacle or
    // setting can be what holds the rock.
    for (std::vector<Placement> map : maps) {
        map.push_back(path_cell(next));
        play.stage(map, {180, 200});
        play.hold_for(Key::right, 10);
        EXPECT_EQ(play.world().find<PushableRock>()->position(), rock_at);
        EXPECT_TRUE(play.player().move);
    }
}

TEST(Rocks, OnlyRocksAndWallsBarTheWay) {
    const Point next = rock_at + Point{20, 0};
    // The flag is still 0 and numvar is 1, so the spikes stand, and the rock must slide onto them
    // all the same.
    const Properties raised{{"flagnum", 1.0 * flag_spikewall_lowered.index}, {"numvar", 1.0}};
    Play play;
    for (const char* kind : {"OverworldSpikes", "OverworldWallSpikes", "TempleRockPuzzle02"}) {
        play.stage({{"PushableRock", rock_at}, {kind, next, {}, raised}, path_cell(next)},
                   {180, 200});
        play.hold_for(Key::right, 12);
        EXPECT_EQ(play.world().find<PushableRock>()->position(), next) << kind;
    }
}

TEST(Rocks, TheRockRoomCanBeCrossedBothWays) {
    struct Leg {
        Facing way;
        double until;
    };
    const std::vector<Leg> eastward{{right, 168}, {up, 100},    {right, 268},
                                    {down, 140},  {right, 370}, {up, 80},
                                    {right, 428}, {down, 120},  {right, 500}};
    const std::vector<Leg> westward{{left, 450}, {up, 80},  {left, 392}, {down, 140},
                                    {left, 272}, {up, 100}, {left, 190}, {down, 120},
                                    {left, 132}, {up, 100}, {left, 100}};
    Play play;
    play.new_game();
    for (const auto& [x, legs] : {std::pair{34.0, eastward}, {526.0, westward}}) {
        play.enter(rm_ruins07_5, Point{x, 120});
        play.world().destroy_all<RandomEncounterHandler>();
        for (const Leg leg : legs) {
            const Point along = unit_vector(leg.way);
            const auto arrived = [&] {
                const IvrelMain& player = play.player();
                // Measures how far he is past the goal in the leg's direction; the other axis is
                // multiplied by 0. Going left to 450, x 451 gives -1 and x 449 gives 1, which
                // counts as arrived.
                return (player.x - leg.until) * along.x + (player.y - leg.until) * along.y >= 0;
            };
            play.hold(arrow_key(leg.way));
            // The wait throws when 150 frames are not enough, which here becomes a failure that
            // names the leg.
            ASSERT_NO_THROW(play.wait_until(arrived, 150)) << x << " to " << leg.until;
            play.release(arrow_key(leg.way));
            // Outlasts the 9 frames of a slide, so he is free to move when the next leg starts.
            play.wait(12);
        }
    }
}

}  // namespace
}  // namespace vexmoor
