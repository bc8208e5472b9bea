#pragma once

#include <string>
#include <string_view>

#include "core/basics.h"
#include "platform/ini.h"

namespace vexmoor {

class Game;

// A missing or damaged file is an empty one, and so is one that cannot be read or is too long to
// be, which is shown to the player and never written over. A failed write is shown to the player,
// with what came of it.
Ini read_ini(Game& game, std::string_view file);
void write_ini(Game& game, std::string_view file, const Ini& ini, std::string_view outcome);

// The game's own ini file: the player's name, and "fun", a number drawn when it is first written.
inline constexpr std::string_view game_ini_file = "vexmoor.ini";

std::string stored_name(Game& game, std::string_view fallback);
void store_name(Game& game, const std::string& name);  // also in the flag table
double stored_fun(Game& game);
void store_fun(Game& game, double fun);

}  // namespace vexmoor
