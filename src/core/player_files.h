#pragma once

#include <string_view>

#include "platform/files.h"

namespace vexmoor {

using namespace platform;

class Game;

// One of the player's own files. One that is there but cannot be read (no permission, a link to a
// drive that is not there, a failing disk) may still hold something good, which the player can
// mend: its cause is shown once, where several files failing alike show it once between them, and
// it is shown again only after it could be read.
FileContents read_player_file(Game& game, std::string_view name);

// The same for a read that the player asked for: its failure is shown every time, with what came
// of it.
FileContents read_player_file(Game& game, std::string_view name, std::string_view outcome);

// False while the file is there but cannot be read: nothing replaces it until it can be.
bool may_write_over(Game& game, std::string_view name);

}  // namespace vexmoor
