/*
 * Exercises the temple rooms by setting up a play, entering a room and reading back the world that
 * results. Flags and the fun value have to be in place before the entry, because the entry is what
 * acts on them. The walking test goes on from there, holding an arrow key frame by frame until the
 * child arrives or stops. The last test runs two plays one after the other over the same folder,
 * so that the second meets the files left by the first.
 */
#include <gtest/gtest.h>

#include "../scenes/story_play.h"
#include "area/figures/sprigg.h"
#include "area/props/pickups.h"
#include "area/rooms/hidden_room.h"
#include "area/rooms/room_rules.h"
#include "core/ini_files.h"
#include "core/keys.h"
#include "overworld/encounters.h"

namespace vexmoor {
namespace {

// Rules are keyed by placement label. Several placements may share a label, so only a count of
// zero fails, and the loop goes on to report each unmatched label with its room.
TEST(RoomRules, EveryRuleNamesSomethingInItsMap) {
    const Play play;
    for (const auto& [room, rules] : temple_rules()) {
        const auto& placements = play.world().catalog().rooms.at(number_of(room)).map->placements;
        for (const auto& [label, rule] : rules) {
            EXPECT_GT(std::ranges::count(placements, label, &Placement::label), 0)
                << name_of(room) << ": " << label;
        }
    }
}

// 14 and 16 are the neighbours of 15, so a range in place of an exact match would fail. One play
// serves all three entries, so the sweater seen at 15 must also be gone again at 16.
TEST(RoomRules, TheSweaterLiesThereForOneFunValueOnly) {
    StoryPlay play;
    for (const int fun : {14, 15, 16}) {
        store_fun(play.game(), fun);
        play.enter(rm_RuinsIntro);
        EXPECT_EQ(play.world().any<OverworldDallowParallelSweater>(), fun == 15) << fun;
    }
}

TEST(TempleRooms, EnteringMovesTheStoryOnlyWhereTheRouteAsksForIt) {
    // One entry into a room, with the flag's value before it and the value expected after. Equal
    // values mean that the entry must leave the flag alone: rm_ruins10 takes the ghost's step from
    // 4 to 5, but leaves a 3 as it is.
    struct Case {
        Room room;
        double flower_alive;
        NumberFlag entry;
        double before;
        double after;
    };
    StoryPlay play;
    for (const Case& test : std::initializer_list<Case>{
             {rm_RuinsGate, 0, flag_gate, 0, 1},
             {rm_RuinsGate, 0, flag_gate, 2, 2},
             {rm_RuinsGate, 1, flag_gate, 0, 0},
             {rm_ruins03, 0, flag_ruins02_step, 0, 10},
             {rm_ruins03, 0, flag_ruins02_step, 6, 6},
             {rm_ruins03, 1, flag_ruins02_step, 0, 0},
             {rm_ruins9_5, 1, flag_ghost_step, 0, 5},
             {rm_ruins10, 1, flag_ghost_step, 4, 5},
             {rm_ruins10, 1, flag_ghost_step, 3, 3},
         }) {
        // Both flags are written for every case, because the play is shared and would otherwise
        // carry values over from the case before.
        play.flag(flag_flower_alive) = test.flower_alive;
        play.flag(test.entry) = test.before;
        play.enter(test.room);
        EXPECT_EQ(play.flag(test.entry), test.after) << name_of(test.room) << ' ' << test.before;
    }
}

TEST(TempleRooms, SetTheFoesAndTheirOdds) {
    StoryPlay play;
    play.flag(flag_first_battle) = 11;
    play.enter(rm_ruins03);
    EXPECT_EQ(play.find<RandomEncounterHandler>()->EncounterChance, 2000);
    play.enter(rm_ruins05);
    const auto& handler = *play.find<RandomEncounterHandler>();
    // Anything from 1250 to 1350 passes here, whereas the room before must give exactly 2000.
    EXPECT_NEAR(handler.EncounterChance, 1300, 50);
    EXPECT_EQ(handler.EnemyEncounter,
              (std::vector{BattleSet::hopscot, BattleSet::gelloop, BattleSet::flittern}));
}

// The stone paths lead from door to door past the lamps, posts and logs that stand beside them. A
// child held to the middle of one walks it to its end without catching on any of them.
TEST(TempleRooms, EachPathIsWalkedAlongItsMiddleWithoutCatching) {
    struct Case {
        const char* what;
        Room room;
        Point from;
        Facing way;
        Point to;
    };
    StoryPlay play;
    play.flag(flag_flower_intro) = 4;  // no opening scene stops him
    for (const Case& path : std::initializer_list<Case>{
             {"over the culvert", rm_RuinsIntro, {167, 190}, Facing::right, {553, 190}},
             {"up between the lamps to the door", rm_RuinsIntro, {540, 205}, Facing::up, {540, 68}},
             {"over the bridge to the door", rm_SpriggRoom, {160, 316}, Facing::up, {160, 48}},
             {"between the posts to the fountain", rm_ruins01, {220, 296}, Facing::up, {220, 185}},
             {"from the fountain to the door", rm_ruins01, {220, 126}, Facing::up, {220, 48}},
         }) {
        play.enter(path.room, path.from);
        const Point way = unit_vector(path.way);
        // The distance left, measured only along the way he walks. Going up from y 205 to y 68,
        // the difference of -137 times the way's -1 gives 137; at the goal it is 0, and beyond it
        // negative.
        const auto still_to_go = [&] {
            const Point left = path.to - play.player().position();
            return left.x * way.x + left.y * way.y;
        };
        play.hold(arrow_key(path.way));
        // Arriving ends the loop, and so does a frame that brings him no closer. Without that
        // second exit, a child caught on a post would keep it running for good.
        for (double left = still_to_go(); left > 0; left = still_to_go()) {
            play.wait();
            if (still_to_go() >= left) break;  // a frame without a step forward
        }
        play.release(arrow_key(path.way));
        const Point at = play.player().position();
        const Point off = at - path.to;
        EXPECT_LE(still_to_go(), 0)
            << name_of(path.room) << ", " << path.what << ": caught at " << at.x << ", " << at.y;
        // The cross product leaves only the drift to the side. On a way up or down it comes to the
        // difference in x, which must be exactly 0, so a nudge off the middle fails even if he
        // reaches the end.
        EXPECT_EQ(off.x * way.y - off.y * way.x, 0) << name_of(path.room) << ", " << path.what;
    }
}

TEST(HiddenRoom, PinsThePlayerOnTheFirstVisitAndEndsTheGameOnAnyOther) {
    // Shared by both plays and declared outside the inner block, so it outlives the first play,
    // which is destroyed before the second starts.
    const TemporaryFolder folder;
    {
        StoryPlay first({.files = folder.path()});
        first.enter(rm__Me);
        first.hold_for(Key::left, 60);
        EXPECT_EQ(first.player().position(), (Point{320, 240}));
        EXPECT_EQ(first.player().name, "");
        EXPECT_EQ(first.game().files.read(hidden_room_marker), "");
        EXPECT_FALSE(first.world().ended());

        // Sets the name and then takes the picture, so the test changes nothing but the name
        // between one picture and the next.
        const auto menu_with_name = [&](const std::string& name) {
            first.flag(flag_name) = name;
            return first.shot().pixels;
        };
        first.press(Key::c);
        first.press(Key::down);
        first.press(Key::z);
        // Two names of different lengths can give identical pixels only if neither is drawn.
        // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel buffers.
        EXPECT_TRUE(menu_with_name("Ada") == menu_with_name("Bo"));
    }
    StoryPlay second({.files = folder.path()});
    second.enter(rm__Me);
    EXPECT_TRUE(second.world().ended());
}

}  // namespace
}  // namespace vexmoor
