/*
 * Numbers the rooms and declares the conversions between a room, its number and its name.
 */
#pragma once

#include <optional>
#include <string_view>

namespace vexmoor {

// Saves and doors store these numbers, and the next and previous exits count along them.
enum class Room {
    rm_Intro = 0,
    rm_Menu = 1,
    rm_RuinsIntro = 2,
    rm_SpriggRoom = 3,
    rm_ruins01 = 4,
    rm_RuinsGate = 5,
    rm_ruins02 = 6,
    rm_ruins03 = 7,
    rm_ruins04 = 8,
    rm_ruins04_5 = 9,
    rm_ruins05 = 10,
    rm_ruins05_5 = 11,
    rm_ruins06 = 12,
    rm_ruins06_5 = 13,
    rm_ruins07 = 14,
    rm_ruins07_5 = 15,
    rm_ruins08 = 16,
    rm_ruins08_5 = 17,
    rm_ruins09 = 18,
    rm_ruins9_5 = 19,
    rm_ruins10 = 20,
    rm_Credits = 21,
    rm_ruins11 = 22,
    rm_MonsterCandyRoom = 23,
    rm_InfirmaryWisperBridge = 24,
    rm_Battle = 25,
    rm_Gameover = 26,
    rm__Me = 27,
    rm_Disclaimer = 28,
    rm_Shop = 29,
};
using enum Room;

// A room added at the end has to replace rm_Shop here, and needs its name in the table of
// rooms.cpp. With the old count, room_numbered would refuse it.
inline constexpr int room_count = static_cast<int>(rm_Shop) + 1;  // after the last of them

constexpr int number_of(Room room) { return static_cast<int>(room); }
// The sum is not checked: rm_Shop + 1 is 30, which names no room. Callers that may step off either
// end have to test for it.
constexpr Room operator+(Room room, int steps) {
    return static_cast<Room>(number_of(room) + steps);
}

std::string_view name_of(Room room);
std::optional<Room> room_named(std::string_view name);
std::optional<Room> room_numbered(double number);

}  // namespace vexmoor
