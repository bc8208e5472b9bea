/*
 * Puts the player on small staged maps, holds keys for a counted number of frames and compares
 * where he ends with places worked out by hand. He walks three pixels a frame on each axis, so ten
 * frames make 30, and the expected points follow from that and from the size of his feet. The
 * slope tests share one table and one starting pose, lean_on. A random walk then tries the walls
 * of the real rooms, and the last tests time falls and rises, which walls do not stop.
 */
#include <gtest/gtest.h>

#include "app/content.h"
#include "harness/play.h"
#include "overworld/holes.h"
#include "overworld/player.h"
#include "overworld/walls.h"

namespace vexmoor {
namespace {

using enum Key;
using Keys = std::vector<Key>;

// Holds the keys together for the given frames. The extra frame after the release lets the game
// see the keys go up, and adds no step to the distance.
void walk(Play& play, const Keys& keys, int frames) {
    for (const Key key : keys) play.hold(key);
    play.wait(frames);
    for (const Key key : keys) play.release(key);
    play.wait();
}

std::pair<double, double> place(const Play& play) { return {play.player().x, play.player().y}; }

// At (100, 100) the player's feet fill (93, 105) to (107, 115).
TEST(Walking, KeysAndWallsDecideWhereHeEndsAndHowHeFaces) {
    // Both walls share an edge with his feet, at x 93 and at y 105: touching without overlapping,
    // so a step of any size towards them is blocked.
    constexpr Box on_the_left{73, 0, 93, 300};
    constexpr Box above{0, 85, 300, 105};
    struct Case {
        const char* what;
        Keys keys;
        std::optional<Box> wall;
        Point end;
        Facing facing;
    };
    // Steps are taken whole or not at all. Short of a wall at 118, x 109 puts the right side of
    // his feet at 116, and a further step would make it 119, so he stops with a gap of two. At the
    // corner, (103, 103) brings his feet exactly to (110, 118): right or down alone would still be
    // free, but both together would overlap.
    for (const Case& one : std::vector<Case>{
             {"straight", {right}, {}, {130, 100}, Facing::right},
             {"diagonal", {left, down}, {}, {70, 130}, Facing::left},
             {"left beats right", {left, right}, {}, {70, 100}, Facing::left},
             {"up beats down", {up, down}, {}, {100, 70}, Facing::up},
             {"left beats right at a wall", {left, right}, on_the_left, {100, 100}, Facing::left},
             {"up beats down at a wall", {up, down}, above, {100, 100}, Facing::up},
             {"short of a wall", {right}, Box{118, 0, 138, 300}, {109, 100}, Facing::right},
             {"along a wall", {left, down}, on_the_left, {100, 130}, Facing::down},
             {"at a corner", {right, down}, Box{110, 118, 200, 200}, {103, 103}, Facing::right}}) {
        Play play;
        play.stage(one.wall ? std::vector{marker("CollisionMask", *one.wall)}
                            : std::vector<Placement>{});
        walk(play, one.keys, 10);
        EXPECT_EQ(place(play), std::pair(one.end.x, one.end.y)) << one.what;
        EXPECT_EQ(play.player().dir, one.facing) << one.what;
    }
}

TEST(Walking, HisLegsMoveUntilTheFacingKeyIsLetGoOrAWallStopsHim) {
    Play play;
    play.stage({marker("CollisionMask", {200, 0, 220, 400})});
    const IvrelMain& player = play.player();
    play.hold(right);
    play.wait();
    EXPECT_EQ(player.frame(), 1);
    // Down comes and goes while right stays held. He faces right, so his legs keep moving.
    play.hold_for(down, 4);
    EXPECT_EQ(player.frame(), 2);
    // Depth falls as y grows, so whoever stands lower on the screen is drawn in front.
    EXPECT_EQ(player.depth, -10 * player.y);
    play.release(right);
    play.wait(7);
    EXPECT_EQ(player.frame(), 0);
    play.hold(right);
    // 36 steps could carry him 108 pixels, but the wall at 200 stops him at x 193 at the latest,
    // so by now he stands against it with right still held.
    play.wait(36);
    EXPECT_EQ(std::pair(player.frame(), player.image_speed), std::pair(0, 0.0));
}

// One kind of slope with the two keys that lead into it. Held together they push him along toward,
// where y grows downwards.
struct SlopeCase {
    const char* kind;
    Key across;
    Key along;
    Point toward;
};
constexpr std::array<SlopeCase, 4> slopes{{{"Slope1", right, down, {1, 1}},
                                           {"Slope2", left, down, {-1, 1}},
                                           {"Slope3", right, up, {1, -1}},
                                           {"Slope4", left, up, {-1, -1}}}};

// Puts the player against the middle of a long slope.
void lean_on(Play& play, const SlopeCase& slope) {
    // His feet are centred ten below his position, so (200, 190) would put them on the middle of
    // the slope. Backing off by 8 and 6, one more than half their width and height, leaves their
    // nearest corner one pixel short of it on both axes: (199, 199) for Slope1.
    play.stage({marker(slope.kind, {100, 100, 300, 300})},
               Point{200, 190} - Point{8 * slope.toward.x, 6 * slope.toward.y});
}

TEST(Slopes, OneKeySlidesAlongThem) {
    for (const SlopeCase& slope : slopes) {
        // The two keys slide him opposite ways. On Slope1 right takes him right and up, by (30,
        // -30), and down takes him left and down, by (-30, 30).
        for (const auto& [key, sign] : {std::pair{slope.across, 1}, {slope.along, -1}}) {
            Play play;
            lean_on(play, slope);
            const Point end =
                play.player().position() + Point{slope.toward.x, -slope.toward.y} * (30 * sign);
            walk(play, {key}, 10);
            EXPECT_EQ(place(play), std::pair(end.x, end.y)) << slope.kind;
        }
    }
}

TEST(Slopes, WalkingStraightIntoOneComesToRestWithoutShuddering) {
    for (const SlopeCase& slope : slopes) {
        Play play;
        lean_on(play, slope);
        const auto against_it = place(play);
        // Fifteen back on each axis is five whole steps, so the walk can end exactly where he
        // leaned before.
        play.player().move_to(play.player().position() - slope.toward * 15);
        play.wait();
        play.hold(slope.across);
        play.hold(slope.along);
        play.wait(10);
        // Two frames in a row, since a player who flickers between two places could be at the
        // right one on a single look.
        for (int frame = 0; frame < 2; ++frame) {
            play.wait();
            EXPECT_EQ(place(play), against_it) << slope.kind;
        }
    }
}

// A solid prop, over a rectangle from where it stands.
class Block : public Obstacle {
public:
    Block() { area = Area{{20, 20}}; }
};

TEST(Slopes, NoneSlidesHimIntoASolidProp) {
    for (const SlopeCase& slope : slopes) {
        for (const auto& [key, sign] : {std::pair{slope.across, 1}, {slope.along, -1}}) {
            Play play;
            lean_on(play, slope);
            const IvrelMain& player = play.player();
            const Point start = player.position();
            // Across his way along the slope, a few steps on.
            const Point way = Point{slope.toward.x, -slope.toward.y} * sign;
            // Centres the 20 by 20 block 24 away from the middle of his feet on both axes.
            // Unstopped, his fourth step would leave 12 between the centres, less than the 17 and
            // 15 at which the two shapes just touch.
            play.world().spawn<Block>(start + Point{0, 10} + way * 24 - Point{10, 10});
            play.hold(key);
            // Ends at the first overlap, so one that lasts a single frame is not missed.
            for (int frame = 0; frame < 10 && !player.in_solid_prop(); ++frame) play.wait();
            EXPECT_FALSE(player.in_solid_prop()) << slope.kind << " " << sign;
            EXPECT_NE(player.position(), start) << slope.kind << " " << sign;  // he slid to it
        }
    }
}

bool is_in_a_wall(const IvrelMain& player) {
    return player.touching<CollisionMask>() != nullptr || player.touching<Slope1>() != nullptr ||
           player.touching<Slope2>() != nullptr || player.touching<Slope3>() != nullptr ||
           player.touching<Slope4>() != nullptr;
}

TEST(Walking, RandomKeysNeverLeadIntoTheWallsOfAnyRoom) {
    for (int number = 0; number < room_count; ++number) {
        const std::string_view room = name_of(static_cast<Room>(number));
        const auto map = shared_content().assets.map(room);
        std::vector<Placement> walls;
        std::vector<Point> starts;
        // A room without a map yields no starts, so it is passed over. Only walls, slopes and
        // arrival spots are taken from the others, which keeps doors and events out of the walk.
        for (const Placement& one : map ? map->placements : std::vector<Placement>{}) {
            if (one.kind == "CollisionMask" || one.kind.starts_with("Slope")) walls.push_back(one);
            if (one.kind.ends_with("RoomSpot")) starts.push_back(one.position);
        }
        for (const Point start : starts) {
            Play play;
            play.stage(walls, start);
            // Seeded with the room's number, so a failing walk can be repeated exactly.
            Random whim(number);
            for (int frame = 0; frame < 6000 && !is_in_a_wall(play.player()); ++frame) {
                for (const Key key : {left, right, up, down}) {
                    // A key is decided anew about once in 25 frames and is then down one time in
                    // three, which gives long runs as well as odd combinations.
                    if (whim.one_in(25)) play.game().input.set_key(key, whim.one_in(3));
                }
                play.wait();
            }
            EXPECT_FALSE(is_in_a_wall(play.player()))
                << room << " at " << play.player().x << ", " << play.player().y;
        }
    }
}

TEST(Holes, AFallGoesThroughWallsToItsDistanceOrToAStop) {
    struct Case {
        double distance;
        bool stop;
        int frames;  // of falling, after the eight in which the floor gives way
    };
    // Falling starts at one pixel a frame and gains 0.3 a frame, so n frames cover n + 0.15n(n -
    // 1). 48 frames make 386.4 and 49 make 401.8, the first past 400. With the stop, 22 frames
    // bring the bottom of his feet to 206.3, past its top at 200; after 21 they were at 199.
    for (const Case& one : {Case{400, false, 49}, Case{740, false, 68}, Case{400, true, 22}}) {
        std::vector map{
            marker("FallTrigger", {90, 100, 110, 120}, {{"falldistance", one.distance}}),
            marker("CollisionMask", {0, 130, 300, 160})};
        if (one.stop) map.push_back(marker("FallStop", {0, 200, 300, 220}));
        Play play;
        play.stage(map);
        const IvrelMain& player = play.player();
        // The floor takes him on this frame, before right is pressed; x stays at 100 because a
        // fall cannot be steered.
        play.wait();
        play.hold(right);
        EXPECT_EQ(play.wait_until([&] { return player.move; }), 8 + one.frames);
        EXPECT_EQ(std::pair(player.x, player.image_alpha), std::pair(100.0, 1.0));
        EXPECT_NEAR(player.y, 100 + one.frames + 0.15 * one.frames * (one.frames - 1), 1e-6);
        EXPECT_EQ(play.world().count<Hole>(), 1);
    }
}

TEST(Holes, ARisePassesWallsHolesAndOtherTopsAndEndsAtItsOwn) {
    Play play;
    play.stage({marker("RiseTrigger", {90, 400, 110, 420}, {{"fall_layer", 2.0}}),
                marker("CollisionMask", {0, 340, 300, 380}),
                marker("RiseTop", {90, 300, 110, 320}, {{"layer", 1.0}}),
                marker("FallTrigger", {90, 200, 110, 220}),
                marker("RiseTop", {90, 100, 110, 120}, {{"layer", 2.0}})},
               {100, 400});
    const IvrelMain& player = play.player();
    play.wait(5);
    EXPECT_EQ(std::tuple(player.y, player.move, player.image_alpha), std::tuple(400, false, 1));
    play.wait();
    EXPECT_EQ(std::tuple(player.y, player.move, player.image_alpha), std::tuple(390, false, 0));
    // He rises ten a frame, so 390 to 110 takes 28 frames, and the rest leaves time to reappear.
    // At y 120 his feet begin at 125, still below the top's edge at 120; at 110 they overlap it.
    play.wait(60);
    EXPECT_EQ(std::tuple(player.y, player.move, player.image_alpha), std::tuple(110, true, 1));
}

}  // namespace
}  // namespace vexmoor
