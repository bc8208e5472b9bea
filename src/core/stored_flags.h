#pragma once

// How the flag table lies in the save store: entry n under "flag", "n". The name is left out, and
// entry 3 gives its place to the name of the room saved in.

#include "core/flags.h"
#include "core/lockbox.h"

namespace vexmoor {

// Far beyond what play can reach, and small enough to be scaled and summed as an int.
inline constexpr double largest_stored_number = 9'999'999;

void store_flags(Lockbox& store, const Flags& flag, std::string_view room_name);

// A missing entry is 0 or "", not its new-game value. Numbers are brought within the limit.
Flags stored_flags(const Lockbox& store);
std::string stored_room_name(const Lockbox& store);

}  // namespace vexmoor
