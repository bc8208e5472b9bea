// Mistakes in the room maps that a player would otherwise meet only on walking in.

#include <gtest/gtest.h>

#include "dialogue/textbox.h"
#include "harness/play.h"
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

}  // namespace
}  // namespace vexmoor
