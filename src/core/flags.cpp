/*
 * Reads and writes flag entries as text, resets the table for a new game and formats the play
 * time. Which of the two arrays an index belongs to is decided by holds_text alone; an index
 * outside the table makes at() throw.
 */
#include "core/flags.h"

#include "platform/text.h"

namespace vexmoor {

std::string Flags::spelled(int index) const {
    return holds_text(index) ? texts_.at(index) : platform::number_text(numbers_.at(index));
}

bool Flags::set_spelled(int index, std::string_view text) {
    if (holds_text(index)) {
        texts_.at(index) = text;
        return true;
    }
    const auto number = platform::parse_number(text);
    // Text that does not parse leaves the entry as it was.
    if (number) numbers_.at(index) = *number;
    return number.has_value();
}

void setvars(Flags& flag) {
    // Starting from an empty table sets every entry not named below to 0 or empty text. The name
    // is copied before flag is overwritten.
    Flags fresh;
    fresh[flag_name] = flag[flag_name];
    fresh[flag_save_room_name] = "rm_RuinsIntro";
    fresh[flag_lv] = 1;
    fresh[flag_room] = 2;
    fresh[flag_flower_alive] = 1;
    fresh[flag_inv_frames] = 30;
    fresh[flag_hp] = 20;
    fresh[flag_maxhp] = 20;
    fresh[flag_weapon] = "Broken Stick";
    fresh[flag_armor] = "Bandage";
    fresh[flag_wallspike_target] = 5;
    for (int bag = 0; bag < sleeping_bags; ++bag) fresh[flag_bag_text1 + bag] = no_bag_text;
    fresh[flag_dummy_rating] = -1;
    flag = fresh;
}

std::string play_time(const Flags& flag) {
    using platform::number_text;
    return number_text(flag[flag_time_minutes]) + ":" + number_text(flag[flag_time_tens]) +
           number_text(flag[flag_time_seconds]);
}

}  // namespace vexmoor
