// The stone paths of every room, walked as a player walks them: along the middle, anywhere across,
// and a little over the edge. Nothing that stops the child may stand in their way. The paths are
// the `=` of each room's plan, read from its source.

#include <sstream>

#include <gtest/gtest.h>

#include "../scenes/story_play.h"
#include "core/keys.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/json_file.h"

namespace vexmoor {
namespace {

// How far a child who keeps to a path loosely may stray over its edge.
constexpr double stray = 6;

// How the room kit lays out a plan, as the tile set that it writes beside the maps records it: the
// size of a tile, and the letters of each kind.
struct Kit {
    double tile = 0;
    std::string wall, solid, floor, path, bridges;
};

Kit read_kit() {
    const std::string file = program_folder() + "/assets/rooms/temple.tsj";
    return platform::read_json_file(file, [](const nlohmann::json& set) {
        const auto letters = [&](const std::string& kind) {
            for (const nlohmann::json& property : set.at("properties")) {
                if (property.at("name") == "plan_" + kind) {
                    return property.at("value").get<std::string>();
                }
            }
            throw FatalError("the tile set names no " + kind + " letters");
        };
        return Kit{set.at("tilewidth").get<double>(),
                   letters("wall"),
                   letters("solid"),
                   letters("floor"),
                   letters("path"),
                   letters("bridges")};
    });
}

// What the walks are measured by: the kit's plans, and the child's feet from his position.
struct Measures {
    Kit kit;
    Box feet;
};

// A room's plan, a string to a row, as its source in art/rooms writes it; none if it has a size.
std::vector<std::string> plan_of(Room room) {
    const std::string file =
        program_folder() + "/room_sources/" + std::string(name_of(room)) + ".room";
    const std::optional<std::string> text = read_file(file);
    if (!text) throw FatalError("cannot read " + file);
    std::istringstream source(*text);
    std::vector<std::string> rows;
    bool in_plan = false;
    for (std::string line; std::getline(source, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (!in_plan) {
            in_plan = first == "plan";
        } else if (first == "end") {
            break;
        } else {
            rows.push_back(first);
        }
    }
    return rows;
}

// The plan turned so that a path runs along its rows, whichever way it runs in the room.
class Plan {
public:
    Plan(const std::vector<std::string>& rows, const Kit& kit, bool across)
        : rows_(rows), kit_(kit), across_(across) {}

    int length() const { return across_ ? height() : width(); }  // along a path
    int breadth() const { return across_ ? width() : height(); }
    char at(int along, int side) const {
        const int column = across_ ? side : along;
        const int row = across_ ? along : side;
        if (row < 0 || row >= height() || column < 0 || column >= width()) return kit_.wall.at(0);
        return rows_[row][column];
    }
    bool path(int along, int side) const { return is(kit_.path, along, side); }
    // Flagstones, moss and the rest; not walls, water, slopes, bridges or stairs.
    bool floor(int along, int side) const { return is(kit_.floor, along, side); }
    bool bridge(int along, int side) const { return is(kit_.bridges, along, side); }
    bool wall(int along, int side) const { return is(kit_.wall, along, side); }
    // Walls, water and chasms.
    bool solid(int along, int side) const { return is(kit_.solid, along, side); }

private:
    int width() const { return static_cast<int>(rows_[0].size()); }
    int height() const { return static_cast<int>(rows_.size()); }
    bool is(const std::string& letters, int along, int side) const {
        return letters.find(at(along, side)) != std::string::npos;
    }

    const std::vector<std::string>& rows_;
    const Kit& kit_;
    bool across_;
};

// One stretch that the child's feet sweep, from one end to the other.
struct Walk {
    std::string what;
    Box swept;  // his feet at the start and at the end are inside it, and touch its ends
    Facing way;
    double short_by = 0;  // what he may stop short of the far end by: a step, if a wall is there
};

bool upright(Facing way) { return way == Facing::up || way == Facing::down; }

// Its top and bottom, or its left and right.
std::array<std::string, 2> sides(bool along_y) {
    return along_y ? std::array<std::string, 2>{"left", "right"}
                   : std::array<std::string, 2>{"top", "bottom"};
}

// Walks down a band the ways given: along its middle, and in steps no wider than his feet out to
// each edge, so that nothing in the band escapes them.
void walk_across(std::vector<Walk>& walks, const Box& feet, const std::string& what, Box band,
                 const std::vector<Facing>& ways, double short_by = 0) {
    const bool along_y = upright(ways.front());
    const double foot = along_y ? feet.width() : feet.height();
    const double low = along_y ? band.left : band.top;
    const double high = along_y ? band.right : band.bottom;
    const double middle = (low + high) / 2;
    const double flush = (high - low - foot) / 2;
    std::vector<double> offsets{0};
    for (double off = foot; off < flush; off += foot) offsets.insert(offsets.end(), {-off, off});
    if (flush > 0) offsets.insert(offsets.end(), {-flush, flush});
    for (const double off : offsets) {
        Box swept = band;
        (along_y ? swept.left : swept.top) = middle + off - foot / 2;
        (along_y ? swept.right : swept.bottom) = middle + off + foot / 2;
        const std::string how = off == 0 ? "along the middle"
                                         : std::to_string(int(std::abs(off))) + " px towards its " +
                                               sides(along_y)[off < 0 ? 0 : 1];
        for (const Facing way : ways) walks.push_back({what + ", " + how, swept, way, short_by});
    }
}

Point start_of(const Walk& walk, const Box& feet) {
    const Box& box = walk.swept;
    switch (walk.way) {
        case Facing::right:
        case Facing::down: return {box.left - feet.left, box.top - feet.top};
        case Facing::left: return {box.right - feet.right, box.top - feet.top};
        case Facing::up: break;
    }
    return {box.left - feet.left, box.bottom - feet.bottom};
}

// How far his feet are from the far end.
double still_to_go(const Walk& walk, const Box& feet, Point at) {
    const Box now = feet.moved(at);
    const Box& box = walk.swept;
    switch (walk.way) {
        case Facing::right: return box.right - now.right;
        case Facing::left: return now.left - box.left;
        case Facing::down: return box.bottom - now.bottom;
        case Facing::up: break;
    }
    return now.top - box.top;
}

// A path is two tiles of `=` across. Where it is exactly that, a stretch of it runs straight,
// and ends where it widens, turns, or meets something else. It is walked in from an end that opens
// onto the floor, but not into a door, an exit, a bridge or stairs: those are the doors' own.
void add_walks(std::vector<Walk>& walks, const Measures& measures,
               const std::vector<std::string>& rows, bool across) {
    constexpr double step = IvrelMain::walking_speed;
    const Box& feet = measures.feet;
    const double tile = measures.kit.tile;
    const Plan plan(rows, measures.kit, across);
    const std::vector ways =
        across ? std::vector{Facing::down, Facing::up} : std::vector{Facing::right, Facing::left};
    for (int side = 0; side + 1 < plan.breadth(); ++side) {
        const auto is_strip = [&](int along) {
            return plan.path(along, side) && plan.path(along, side + 1) &&
                   !plan.path(along, side - 1) && !plan.path(along, side + 2);
        };
        const auto opens = [&](int beyond) {
            return plan.floor(beyond, side) && plan.floor(beyond, side + 1);
        };
        const auto band = [&](int begin, int end, double low, double high) {
            return across ? Box{low, begin * tile, high, (end + 1) * tile}
                          : Box{begin * tile, low, (end + 1) * tile, high};
        };
        for (int first = 0; first < plan.length(); ++first) {
            if (!is_strip(first) || is_strip(first - 1)) continue;
            int last = first;
            while (is_strip(last + 1)) ++last;
            // A bridge is walked onto, its first planks.
            const auto onto = [&](int beyond) {
                return plan.bridge(beyond, side) && plan.bridge(beyond, side + 1);
            };
            const int from = opens(first - 1) ? first : onto(first - 1) ? first - 1 : first + 1;
            const int to = opens(last + 1) ? last : onto(last + 1) ? last + 1 : last - 1;

            const std::string what = std::string("the path in ") + (across ? "columns " : "rows ") +
                                     std::to_string(side) + " and " + std::to_string(side + 1);
            const double edge = side * tile;
            if (from <= to) {
                walk_across(walks, feet, what, band(from, to, edge, edge + 2 * tile), ways);
            }

            // Over each edge, wherever the floor beside the path lets him stray there, up to a step
            // from the wall or water where it ends. Beside its ends too: a door is entered from the
            // path itself. But he slides on past the corner of the wall beside a passage that runs
            // on to the map's edge, and onto a bridge past the corner of the water beside the way
            // onto it, however far past the bridge's end the water reaches.
            const double foot = across ? feet.width() : feet.height();
            const auto all_beside = [&](int begin, int end, int beside, auto is) {
                for (int along = begin; along <= end; ++along) {
                    if (!(plan.*is)(along, beside)) return false;
                }
                return true;
            };
            const auto walled = [&](int begin, int end, int beside) {
                return begin <= end && all_beside(begin, end, beside, &Plan::wall);
            };
            for (const bool near : {true, false}) {
                const int beside = near ? side - 1 : side + 2;
                const double low = near ? edge - stray : edge + 2 * tile + stray - foot;
                const std::string how = what + ", " + std::to_string(int(stray)) + " px over its " +
                                        sides(across)[near ? 0 : 1] + " edge";
                for (int begin = first; begin <= last; ++begin) {
                    if (!plan.floor(begin, beside)) continue;
                    int end = begin;
                    while (end + 1 <= last && plan.floor(end + 1, beside)) ++end;
                    const bool into_low = first == 0 && walled(0, begin - 1, beside);
                    const bool into_high =
                        last == plan.length() - 1 && walled(end + 1, last, beside);
                    const bool onto_low =
                        onto(first - 1) && all_beside(first, begin - 1, beside, &Plan::solid);
                    const bool onto_high =
                        onto(last + 1) && all_beside(end + 1, last, beside, &Plan::solid);
                    const int low_end = into_low ? 0 : onto_low ? first - 1 : begin;
                    const int high_end = into_high ? last : onto_high ? last + 1 : end;
                    for (const Facing way : ways) {
                        const bool onwards = way == Facing::right || way == Facing::down;
                        const Box swept = onwards ? band(begin, high_end, low, low + foot)
                                                  : band(low_end, end, low, low + foot);
                        walks.push_back({how, swept, way, step});
                    }
                    begin = end;
                }
            }
        }
    }
}

// Ways that players take and the plan draws no path for.
std::vector<Walk> unmarked_ways(Room room, const Box& feet) {
    std::vector<Walk> walks;
    constexpr double step = IvrelMain::walking_speed;
    if (room == rm_ruins01) {
        // The fountain parts the way to the door; either side of it leads up to the wall.
        walk_across(walks, feet, "up the west side of the fountain", {160, 60, 192, 220},
                    {Facing::up}, step);
        walk_across(walks, feet, "up the east side of the fountain", {248, 60, 280, 220},
                    {Facing::up}, step);
    } else if (room == rm_ruins06) {
        // The path dips below the save point, but a child who has just come in walks straight on.
        walk_across(walks, feet, "straight on from the west door", {40, 160, 440, 200},
                    {Facing::right, Facing::left});
    }
    return walks;
}

// The room as only what stops the child: its walls, slopes and every mask, story or not.
std::shared_ptr<const RoomMap> bare(const RoomMap& map) {
    auto walls = std::make_shared<RoomMap>(RoomMap{map.size});
    for (const Placement& placed : map.placements) {
        if (placed.kind == "CollisionMask" || placed.kind.starts_with("Slope")) {
            walls->placements.push_back(placed);
        }
    }
    return walls;
}

// Gives where he stopped, if that was short of the far end. A slope beside the path may nudge him
// aside on his way.
std::optional<Point> caught(StoryPlay& play, const Walk& walk, const Box& feet) {
    play.enter(rm_ruins11, start_of(walk, feet));
    play.hold(arrow_key(walk.way));
    for (double left = still_to_go(walk, feet, start_of(walk, feet)); left > walk.short_by;) {
        play.wait();
        const double now = still_to_go(walk, feet, play.player().position());
        if (now >= left) break;  // a frame without a step forward
        left = now;
    }
    play.release(arrow_key(walk.way));
    const Point at = play.player().position();
    if (still_to_go(walk, feet, at) > walk.short_by) return at;
    return std::nullopt;
}

TEST(RoomPaths, EveryPathIsWalkedToItsEndAnywhereAcrossIt) {
    StoryPlay play;
    const IvrelMain& child = play.player();
    const Measures measures{read_kit(), child.bounds().moved(child.position() * -1)};
    // Each room in turn is staged in the place of one with no story.
    std::vector<std::shared_ptr<const RoomMap>> maps;
    for (const auto& entry : play.world().catalog().rooms) maps.push_back(entry.map);
    std::vector<std::string> faults;
    for (int number = 0; number < room_count; ++number) {
        const Room room{static_cast<Room>(number)};
        const std::vector<std::string> plan = plan_of(room);
        std::vector<Walk> walks = unmarked_ways(room, measures.feet);
        if (!plan.empty()) {
            add_walks(walks, measures, plan, false);
            add_walks(walks, measures, plan, true);
        }
        const bool has_path = std::ranges::any_of(plan, [&](const std::string& row) {
            return row.find_first_of(measures.kit.path) != std::string::npos;
        });
        if (has_path && walks.empty()) faults.push_back(std::string(name_of(room)) + ": no walks");
        if (walks.empty()) continue;

        play.world().catalog().rooms.at(number_of(rm_ruins11)).map = bare(*maps.at(number));
        for (const Walk& walk : walks) {
            if (const auto at = caught(play, walk, measures.feet)) {
                std::ostringstream fault;
                fault << name_of(room) << ": " << walk.what << ", "
                      << (walk.way == Facing::left    ? "leftward"
                          : walk.way == Facing::right ? "rightward"
                          : walk.way == Facing::up    ? "upward"
                                                      : "downward")
                      << ": from " << start_of(walk, measures.feet).x << ", "
                      << start_of(walk, measures.feet).y << " stopped at " << at->x << ", "
                      << at->y;
                faults.push_back(fault.str());
            }
        }
    }
    std::ostringstream all;
    for (const std::string& fault : faults) all << '\n' << fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " walks were stopped:" << all.str();
}

}  // namespace
}  // namespace vexmoor
