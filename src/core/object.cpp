/*
 * Reads map settings that name a flag or a room, checking the number before the field is touched.
 */
#include "core/object.h"

#include "platform/error.h"

namespace vexmoor {

void read_setting(const Properties& settings, const std::string& name, NumberFlag& field) {
    if (!settings.has(name)) return;
    const double index = settings.number(name);
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined.
    if (index < 0 || index >= Flags::size || Flags::holds_text(static_cast<int>(index))) {
        throw FatalError("\"" + name + "\" names no number of the flag table");
    }
    field = {static_cast<int>(index)};
}

void read_setting(const Properties& settings, const std::string& name, Room& field) {
    if (!settings.has(name)) return;
    const auto room = room_numbered(settings.number(name));
    if (!room) throw FatalError("\"" + name + "\" names no room");
    field = *room;
}

}  // namespace vexmoor
