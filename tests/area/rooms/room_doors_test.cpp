// Every way out of every room, as its map places it, is walked into as a player walks: holding one
// arrow towards it from anywhere across the path that leads to it, with no lining up first, and
// alike from either side of the path's middle.

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "../scenes/story_play.h"
#include "core/keys.h"
#include "overworld/encounters.h"
#include "overworld/exits.h"
#include "overworld/holes.h"
#include "overworld/room_swap.h"
#include "overworld/walls.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

using enum Facing;

constexpr double path_width = 40;  // two tiles, as the rooms lay their paths
constexpr double run_up = 30;      // how far before the way out the child sets off
// How far a child who keeps to a path loosely may stray over its edge, where there is floor beside
// it: he slides past the wall's corner into the doorway, the gate or the passage.
constexpr double stray = 6;

// A door, a side exit or a shaft to climb.
struct WayOut {
    Box box;
    bool climbs = false;  // it lifts him to the floor above instead of changing the room
};

bool blocked(const IvrelMain& child) {
    const auto* obstacle = child.touching<Obstacle>();
    return child.touching<CollisionMask>() != nullptr || child.touching<Slope1>() != nullptr ||
           child.touching<Slope2>() != nullptr || child.touching<Slope3>() != nullptr ||
           child.touching<Slope4>() != nullptr || (obstacle != nullptr && obstacle->solid);
}

// Where the child stands to walk into it from that side: his feet's leading edge `gap` before it,
// on its middle line.
Point set_off(const IvrelMain& child, const Box& way_out, Facing way, double gap) {
    const Box feet = child.bounds().moved(child.position() * -1);
    const Point middle = way_out.centre() - feet.centre();
    switch (way) {
        case up: return {middle.x, way_out.bottom + gap - feet.top};
        case down: return {middle.x, way_out.top - gap - feet.bottom};
        case left: return {way_out.right + gap - feet.left, middle.y};
        case right: return {way_out.left - gap - feet.right, middle.y};
    }
    return middle;
}

// Whether nothing stands between there and the way out, on its middle line.
bool clear_run(IvrelMain& child, const Box& way_out, Facing way) {
    child.move_to(set_off(child, way_out, way, run_up));
    while (!child.bounds().overlaps(way_out)) {
        if (blocked(child)) return false;
        child.move_to(child.position() + unit_vector(way));
    }
    return true;
}

// One at the map's edge is walked into towards that edge; a door inside the room from the one
// side that has an open floor before it.
std::optional<Facing> way_in(IvrelMain& child, const Box& way_out, Size room) {
    if (way_out.left < 0) return left;
    if (way_out.right > room.width) return right;
    if (way_out.top < 0) return up;
    if (way_out.bottom > room.height) return down;
    std::vector<Facing> open;
    std::ranges::copy_if(all_facings, std::back_inserter(open),
                         [&](Facing way) { return clear_run(child, way_out, way); });
    if (open.size() != 1) return std::nullopt;
    return open.front();
}

// Holds the arrow until the way out takes him, or a frame passes in which he does not move: he may
// slide sideways along a slope for a step before he goes on.
bool walks_through(StoryPlay& play, const WayOut& way_out, Facing way) {
    const auto taken = [&] {
        const IvrelMain& child = play.player();
        return way_out.climbs ? !child.move && child.bounds().overlaps(way_out.box)
                              : room_is_swapping(play.game());
    };
    constexpr int longest_walk = 100;  // frames; far more than any run-up takes
    play.hold(arrow_key(way));
    bool through = false;
    for (int frame = 0; !through && frame < longest_walk; ++frame) {
        const Point before = play.player().position();
        play.wait();
        through = taken();
        if (!through && play.player().position() == before) break;
    }
    play.release(arrow_key(way));
    return through;
}

// "-13 to -7, 7 to 13", of whole offsets.
std::string spans(const std::vector<int>& offsets) {
    std::string text;
    for (std::size_t first = 0; first < offsets.size();) {
        std::size_t last = first;
        while (last + 1 < offsets.size() && offsets[last + 1] == offsets[last] + 1) ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(offsets[first]);
        if (last > first) text += " to " + std::to_string(offsets[last]);
        first = last + 1;
    }
    return text;
}

std::vector<WayOut> ways_out(const World& world) {
    std::vector<WayOut> found;
    for (const Exit* exit : world.all<Exit>()) found.push_back({exit->bounds()});
    for (const RiseTrigger* shaft : world.all<RiseTrigger>())
        found.push_back({shaft->bounds(), true});
    return found;
}

// What came of setting off from each offset across the path, where there is floor to set off from.
using Outcomes = std::map<int, bool>;

// The offsets that stop short, and those whose mirror image on the other side of the middle fares
// otherwise.
std::string faults_of(const Outcomes& through) {
    std::vector<int> stuck;
    std::vector<int> unlike;
    for (const auto& [offset, went] : through) {
        if (!went) stuck.push_back(offset);
        const auto mirror = through.find(-offset);
        if (offset > 0 && mirror != through.end() && mirror->second != went)
            unlike.push_back(offset);
    }
    std::string text;
    if (!stuck.empty())
        text += "stops short from " + spans(stuck) + " px off the middle of its path";
    if (!unlike.empty())
        text += (text.empty() ? "" : "; ") +
                ("unlike its mirror image across the middle at " + spans(unlike));
    return text;
}

// A late point of the story, at which every door stands open. The scenes that stop the child on
// his way are left out: what is tried here is the rooms' stone, not their story.
TEST(RoomDoors, EachWayOutIsWalkedIntoFromAnywhereAcrossItsPathAndAlikeFromEitherSide) {
    StoryPlay play;
    play.flag(flag_flower_intro) = 4;
    play.flag(flag_gate) = 2;
    play.flag(flag_tree_step) = 3;
    play.flag(flag_ghost_step) = 3;
    std::vector<std::string> faults;
    int tried = 0;
    int tried_over_the_edge = 0;
    for (int number = 0; number < room_count; ++number) {
        const Room room{static_cast<Room>(number)};
        const auto& placements = play.world().catalog().rooms.at(number).map->placements;
        const bool walked_in = std::ranges::any_of(
            placements, [](const Placement& placed) { return placed.kind.ends_with("RoomSpot"); });
        if (!walked_in) continue;  // a menu, a battle, the credits or the shop
        play.enter(room);
        play.wait();  // everything in the room takes its first step
        for (const WayOut& way_out : ways_out(play.world())) {
            ++tried;
            const std::string where = std::string(name_of(room)) + ", the way out at " +
                                      number_text(way_out.box.left) + ", " +
                                      number_text(way_out.box.top);
            const auto way = way_in(play.player(), way_out.box, play.world().room_size());
            if (!way) {
                faults.push_back(where + ": no one side to walk into it from");
                continue;
            }
            const Point middle = set_off(play.player(), way_out.box, *way, run_up);
            const Point across = *way == up || *way == down ? Point{1, 0} : Point{0, 1};
            // From one edge of the path to the other, a pixel apart, and a little over them
            // wherever there is floor beside it; his feet reach 7 px to either side of him. He
            // walks 3 px a frame, so each start is tried from 0, 1 and 2 px further back too. From
            // everywhere he must go through.
            constexpr int reach = static_cast<int>(path_width / 2) - 7;
            constexpr int widest = reach + static_cast<int>(stray);
            constexpr int phases = static_cast<int>(IvrelMain::walking_speed);
            for (int back = 0; back < phases; ++back) {
                Outcomes through;
                std::optional<Point> stopped;
                for (int offset = -widest; offset <= widest; ++offset) {
                    play.enter(room, middle + across * offset - unit_vector(*way) * back);
                    play.world().destroy_all<RandomEncounterHandler>();
                    play.world().destroy_all<StoryArea>();
                    const bool over_the_edge = std::abs(offset) > reach;
                    if (blocked(play.player())) {
                        if (!over_the_edge) {
                            faults.push_back(where + ": no floor to set off from at " +
                                             std::to_string(offset));
                        }
                        continue;  // over the edge, no floor beside the path there
                    }
                    tried_over_the_edge += over_the_edge ? 1 : 0;
                    through[offset] = walks_through(play, way_out, *way);
                    if (!through[offset] && !stopped) stopped = play.player().position();
                }
                if (const std::string fault = faults_of(through); !fault.empty()) {
                    const Point at = stopped.value_or(Point{});
                    std::string text = where;
                    text.append(", setting off ").append(std::to_string(back));
                    text.append(" px further back: ").append(fault).append("; first stops at ");
                    faults.push_back(text.append(number_text(at.x) + ", " + number_text(at.y)));
                }
            }
        }
    }
    std::string listed;
    for (const std::string& fault : faults) listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << listed;
    EXPECT_GE(tried, 40);                 // the maps' doors were found
    EXPECT_GE(tried_over_the_edge, 600);  // and floor beside many of their paths
}

}  // namespace
}  // namespace vexmoor
