#pragma once

#include <string_view>

namespace vexmoor {

class Game;

inline constexpr std::string_view save_file = "file01";

// Stores the flag table with the player's place. On failure the old save stays, and the player is
// shown why.
bool save_game(Game& game);

// Fills the flag table, the name and `location` (a room name). With no save it changes nothing.
[[nodiscard]] bool load_game(Game& game);

// A damaged store counts as none, and so does one whose game could not be resumed: its room has no
// save point, or its player stands outside it. That is said once on standard error, and the file
// stays as it is until the next save. A file that cannot be read at all counts as none too, but it
// is shown to the player, and no save replaces it while it cannot be read.
bool has_save(Game& game);

// Turns the room name in `location` into its caption, if it has one.
void location_check(Game& game);

}  // namespace vexmoor
