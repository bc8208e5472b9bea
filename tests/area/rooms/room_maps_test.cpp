// Mistakes in the room maps that a player would otherwise meet only on walking in.

#include <sstream>

#include <gtest/gtest.h>

#include "area/props/scenery.h"
#include "dialogue/textbox.h"
#include "harness/play.h"
#include "overworld/walls.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

const std::vector<Placement>& placements_of(const Play& play, Room room) {
    return play.world().catalog().rooms.at(number_of(room)).map->placements;
}

std::optional<Room> room_setting(const Placement& placed, const std::string& name) {
    if (!placed.properties.has(name)) return std::nullopt;
    return room_numbered(placed.properties.number(name));
}

bool has_spot(const std::vector<Placement>& placements, const std::string& kind,
              std::optional<Room> from) {
    return std::ranges::any_of(placements, [&](const Placement& placed) {
        return placed.kind == kind && (!from || room_setting(placed, "prev_room") == from);
    });
}

// Where each exit leads, and whether a spot there will take the player in.
std::vector<std::string> door_faults(const Play& play) {
    std::vector<std::string> faults;
    for (int number = 0; number < room_count; ++number) {
        const Room room{static_cast<Room>(number)};
        for (const Placement& placed : placements_of(play, room)) {
            std::optional<Room> to;
            std::string spot;
            if (placed.kind == "GotoRoom") {
                to = room_setting(placed, "goto_room");
                spot = "GotoRoomSpot";
            } else if (placed.kind == "NextRoom" || placed.kind == "PreviousRoom") {
                to = room_numbered(number + (placed.kind == "NextRoom" ? 1 : -1));
                spot = placed.kind + "Spot";
            } else {
                continue;
            }
            const std::string door = std::string(name_of(room)) + ": " + placed.kind;
            if (!to) {
                faults.push_back(door + " leads to no room");
                continue;
            }
            // The shop and the credits take no walking player, and so have no spots at all.
            const auto& there = placements_of(play, *to);
            const bool walked_in = std::ranges::any_of(
                there, [](const Placement& one) { return one.kind.ends_with("RoomSpot"); });
            const auto from = spot == "GotoRoomSpot" ? std::optional(room) : std::nullopt;
            if (walked_in && !has_spot(there, spot, from)) {
                faults.push_back(door + " finds no " + spot + " in " + std::string(name_of(*to)));
            }
        }
    }
    return faults;
}

// Opens each text placed in the room as its own box would, and gives the ones that are missing.
std::vector<std::string> text_faults(Play& play, Room room) {
    std::vector<std::string> faults;
    for (const Placement& placed : placements_of(play, room)) {
        if (!placed.properties.has("pointer")) continue;
        const Pointer pointer{placed.properties.number("pointer")};
        play.game().dialogue.savemenu = placed.kind == "SavePoint";
        const Handle<Textbox> box(dialogexec(play.game(), pointer));
        play.wait();
        const std::string where = std::string(name_of(room)) + ": " + placed.kind +
                                  " pointer=" + number_text(pointer.value());
        if (box.get() == nullptr) {
            faults.push_back(where + " closed at once");
        } else if (encode_utf8(box.get()->typing.line().text).ends_with("Error Setting Pointer.")) {
            faults.push_back(where + " has no text");
        }
        play.world().destroy_all<Textbox>();
        play.game().dialogue.savemenu = false;
        play.wait();
    }
    return faults;
}

// A pixel of the room, to ask what lies under it.
class Probe : public Object {
public:
    Probe() { area = Area{{1, 1}}; }
};

template <class... Kinds>
std::vector<const Instance*> all_of_kinds(World& world) {
    std::vector<const Instance*> found;
    (std::ranges::copy(world.all<Kinds>(), std::back_inserter(found)), ...);
    return found;
}

// A prop is drawn upright among the figures when it is drawn in the order of its foot.
bool upright(const Object& prop) { return prop.depth == Object::overworld_depth_at(prop.y); }

// Standing props are those drawn upright that stop the child at their foot: a solid Obstacle, and
// a piece of scenery with a mask of its own laid under it. One whose box lies in the walls and the
// solid halves of slopes down its middle, from its centre to its foot, is in the wall but for a
// sliver at its side at most: it stops nobody, and the child walks onto its spot and is drawn over
// it.
struct PropsChecked {
    int standing = 0;
    std::vector<std::string> in_walls;
};

PropsChecked props_in_walls(World& world, Room room) {
    const std::vector<const Instance*> walls =
        all_of_kinds<CollisionMask, Slope1, Slope2, Slope3, Slope4>(world);
    const auto own_mask = [&](const Instance& prop) {
        const auto found = std::ranges::find_if(
            walls, [&](const Instance* wall) { return wall->bounds() == prop.bounds(); });
        return found == walls.end() ? nullptr : *found;
    };
    // Whether the pixel above and left of a point is in a wall other than the prop's own mask.
    const auto in_wall = [&](Point point, const Instance* own) {
        Probe& probe = world.spawn<Probe>(point - Point{1, 1});
        const bool found = std::ranges::any_of(
            walls, [&](const Instance* wall) { return wall != own && probe.overlaps(*wall); });
        probe.destroy();
        return found;
    };
    std::vector<std::pair<std::string, const Instance*>> props;
    for (const Scenery* piece : world.all<Scenery>()) {
        if (upright(*piece) && own_mask(*piece) != nullptr) props.emplace_back("scenery", piece);
    }
    for (const Obstacle* prop : world.all<Obstacle>()) {
        if (prop->solid && upright(*prop)) props.emplace_back("obstacle", prop);
    }
    PropsChecked checked{.standing = static_cast<int>(props.size()), .in_walls = {}};
    for (const auto& [what, prop] : props) {
        const Box box = prop->bounds();
        const Point foot{std::round(box.centre().x), box.bottom};
        bool sunk = true;
        for (double y = std::round(box.centre().y); y <= foot.y && sunk; ++y) {
            sunk = in_wall({foot.x, y}, own_mask(*prop));
        }
        if (!sunk) continue;
        std::ostringstream fault;
        fault << name_of(room) << ": the " << what << " whose foot is at " << foot.x << ", "
              << foot.y << " stands in the wall";
        checked.in_walls.push_back(fault.str());
    }
    return checked;
}

TEST(RoomMaps, EveryDoorLeadsSomewhereAndEveryRoomOpensWithItsTextsOnBothRoutes) {
    Play play;
    EXPECT_EQ(door_faults(play), std::vector<std::string>{});

    for (const double flower_alive : {1, 0}) {
        Play route;
        route.new_game();
        std::vector<std::string> faults;
        for (int number = 0; number < room_count; ++number) {
            const Room room{static_cast<Room>(number)};
            route.flag(flag_flower_alive) = flower_alive;
            try {
                route.enter(room);
                route.wait(2);
                std::ranges::copy(text_faults(route, room), std::back_inserter(faults));
            } catch (const FatalError& error) {
                faults.push_back("entering " + std::string(name_of(room)) + ": " + error.what());
                route.new_game();
            }
        }
        EXPECT_EQ(faults, std::vector<std::string>{}) << "flower alive " << flower_alive;
        EXPECT_EQ(route.warnings(), std::vector<std::string>{});
    }
}

TEST(RoomMaps, EveryStandingPropStandsOnTheFloor) {
    Play play;
    play.new_game();
    std::vector<std::string> faults;
    int standing = 0;
    for (int number = 0; number < room_count; ++number) {
        const Room room{static_cast<Room>(number)};
        play.enter(room);
        const PropsChecked checked = props_in_walls(play.world(), room);
        std::ranges::copy(checked.in_walls, std::back_inserter(faults));
        standing += checked.standing;
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GE(standing, 237) << "the standing props were found";
}

}  // namespace
}  // namespace vexmoor
