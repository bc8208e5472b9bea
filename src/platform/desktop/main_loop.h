#pragma once

#include "platform/desktop/display.h"
#include "platform/engine.h"

namespace platform {

// Plays in real time until the game ends or the window is closed.
void run_main_loop(Engine& engine, Display& display);

}  // namespace platform
