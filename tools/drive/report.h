#pragma once

#include <nlohmann/json.hpp>

#include "harness/play.h"

namespace vexmoor {

// The driver's answer to a command: the state of the game.
nlohmann::ordered_json report(const Play& play);

}  // namespace vexmoor
