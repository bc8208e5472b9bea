// The bytes as an INI file that is read, changed and written again.

#include "platform/ini.h"

#include <cmath>

#include "fuzz.h"

namespace vexmoor {

void try_input(std::string_view bytes) {
    platform::Ini ini{std::string(bytes)};
    require(std::isfinite(ini.number("Settings", "Darkness", 0)));
    require(std::isfinite(ini.number("flag", "fun", 0)));

    // No rubbish in the old file may hide what is written into it.
    ini.set("flag", "0", "Ada");
    require(platform::Ini(ini.contents()).text("flag", "0", "") == "Ada");
}

}  // namespace vexmoor
