/*
 * Translates between rooms, their names and their numbers through one table, in which the position
 * of a name is the number of its room. The enum in rooms.h and this table therefore have to change
 * together. Names and numbers that come from outside give nullopt when they fit no room, whereas
 * name_of expects a valid room.
 */
#include "core/rooms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexmoor {

namespace {

// The order has to be that of the enum: rm_ruins01 is 4 there and fifth here. A name too many does
// not compile, but one too few does, and leaves an empty name at the end.
constexpr std::array<std::string_view, room_count> names{"rm_Intro",
                                                         "rm_Menu",
                                                         "rm_RuinsIntro",
                                                         "rm_SpriggRoom",
                                                         "rm_ruins01",
                                                         "rm_RuinsGate",
                                                         "rm_ruins02",
                                                         "rm_ruins03",
                                                         "rm_ruins04",
                                                         "rm_ruins04_5",
                                                         "rm_ruins05",
                                                         "rm_ruins05_5",
                                                         "rm_ruins06",
                                                         "rm_ruins06_5",
                                                         "rm_ruins07",
                                                         "rm_ruins07_5",
                                                         "rm_ruins08",
                                                         "rm_ruins08_5",
                                                         "rm_ruins09",
                                                         "rm_ruins9_5",
                                                         "rm_ruins10",
                                                         "rm_Credits",
                                                         "rm_ruins11",
                                                         "rm_MonsterCandyRoom",
                                                         "rm_InfirmaryWisperBridge",
                                                         "rm_Battle",
                                                         "rm_Gameover",
                                                         "rm__Me",
                                                         "rm_Disclaimer",
                                                         "rm_Shop"};

}  // namespace

// A Room can hold a number outside the enum, as after operator+, and at then throws
// std::out_of_range.
std::string_view name_of(Room room) { return names.at(number_of(room)); }

std::optional<Room> room_named(std::string_view name) {
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    // The distance from the start is the room's number, so a name found at position 21 is
    // rm_Credits.
    return static_cast<Room>(found - names.begin());
}

std::optional<Room> room_numbered(double number) {
    // 29 gives rm_Shop, while 30, -1 and 4.5 give nothing. NaN passes the first two comparisons
    // but differs from its own floor, so it is refused before the cast.
    if (number < 0 || number >= room_count || number != std::floor(number)) return std::nullopt;
    return static_cast<Room>(static_cast<int>(number));
}

}  // namespace vexmoor
