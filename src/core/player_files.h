#pragma once

#include <string_view>

#include "platform/files.h"

namespace vexmoor {

using namespace platform;

class Game;

// Who writes a file decides what one that is too long to be read is taken for.
enum class WrittenBy {
    game,    // only the game, as the save: it is damaged, and the next write replaces it
    player,  // the player too, as an ini file: it may hold something of theirs, and is kept as one
             // that cannot be read
};

// One of the player's own files. One that is there but cannot be read (no permission, a link to a
// drive that is not there, a failing disk, or one too long that the player writes in) may still
// hold something good, which the player can mend: its cause is shown once, where several files
// failing alike show it once between them, and it is shown again only after it could be read.
FileContents read_player_file(Game& game, std::string_view name, WrittenBy writer);

// The same for a read that the player asked for: its failure is shown every time, with what came
// of it.
FileContents read_player_file(Game& game, std::string_view name, WrittenBy writer,
                              std::string_view outcome);

// Writes one that the player writes in too, unless it is there but cannot be read: nothing replaces
// it until it can be. A failure is shown once as a read's is, with what came of it, and again only
// after a write of it went through.
void write_player_file(Game& game, std::string_view name, std::string_view bytes,
                       std::string_view outcome);

}  // namespace vexmoor
