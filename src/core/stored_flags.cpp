/*
 * Copies the flag table into the save store and back, keyed by entry number. Both loops let Flags
 * decide between text and number, so an entry is read as the type it was written as. The room name
 * takes a path of its own in each direction.
 */
#include "core/stored_flags.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr std::string_view section = "flag";

}  // namespace

void store_flags(Lockbox& store, const Flags& flag, std::string_view room_name) {
    for (int entry = 1; entry < Flags::size; ++entry) {
        const std::string key = std::to_string(entry);
        if (entry == flag_save_room_name.index) {
            store.write_string(section, key, std::string(room_name));
        } else if (Flags::holds_text(entry)) {
            store.write_string(section, key, flag[TextFlag{entry}]);
        } else {
            store.write_real(section, key, flag[NumberFlag{entry}]);
        }
    }
}

Flags stored_flags(const Lockbox& store) {
    Flags flag;
    // The loop skips the room name's entry and never reaches entry 0, so both keep what setvars
    // leaves in them.
    setvars(flag);
    for (int entry = 1; entry < Flags::size; ++entry) {
        if (entry == flag_save_room_name.index) continue;
        const std::string key = std::to_string(entry);
        if (Flags::holds_text(entry)) {
            flag[TextFlag{entry}] = store.read_string(section, key);
        } else {
            // A stored 12000000 comes back as 9999999.
            flag[NumberFlag{entry}] = std::clamp(store.read_real(section, key),
                                                 -largest_stored_number, largest_stored_number);
        }
    }
    return flag;
}

std::string stored_room_name(const Lockbox& store) {
    return store.read_string(section, std::to_string(flag_save_room_name.index));
}

}  // namespace vexmoor
