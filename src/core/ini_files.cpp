/*
 * Keeps the player's name and the "fun" number in the game's ini file. Each store function reads
 * the whole file, changes its entry and writes everything back, so the other entries survive.
 */
#include "core/ini_files.h"

#include <variant>

#include "core/game.h"
#include "core/player_files.h"

namespace vexmoor {

Ini read_ini(Game& game, std::string_view file) {
    const FileContents contents = read_player_file(game, file, WrittenBy::player);
    const auto* bytes = std::get_if<std::string>(&contents);
    // Any result other than a string, such as a failed read, becomes an empty Ini, so callers get
    // their fallback values.
    return Ini(bytes != nullptr ? *bytes : "");
}

void write_ini(Game& game, std::string_view file, const Ini& ini, std::string_view outcome) {
    write_player_file(game, file, ini.contents(), outcome);
}

std::string stored_name(Game& game, std::string_view fallback) {
    return read_ini(game, game_ini_file).text("flag", "0", fallback);
}

void store_name(Game& game, const std::string& name) {
    // Set first, so the running game has the name even if the write fails.
    game.flag[flag_name] = name;
    Ini ini = read_ini(game, game_ini_file);
    ini.set("flag", "0", name);
    // The number is drawn only while no file exists, so a later change of name keeps it.
    if (!game.files.exists(game_ini_file)) ini.set("flag", "fun", game.random.integer(0, 100));
    write_ini(game, game_ini_file, ini, "; the name is kept only until the game closes");
}

double stored_fun(Game& game) { return read_ini(game, game_ini_file).number("flag", "fun", 0); }

void store_fun(Game& game, double fun) {
    Ini ini = read_ini(game, game_ini_file);
    ini.set("flag", "fun", fun);
    write_ini(game, game_ini_file, ini, "; it is left as it was");
}

}  // namespace vexmoor
