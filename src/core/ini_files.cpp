#include "core/ini_files.h"

#include "core/game.h"

namespace vexmoor {

Ini read_ini(const Game& game, std::string_view file) {
    return Ini(game.files.read(file).value_or(""));
}

void write_ini(Game& game, std::string_view file, const Ini& ini) {
    if (const auto failure = game.files.write(file, ini.contents())) {
        game.show_error(failure->message);
    }
}

std::string stored_name(const Game& game, std::string_view fallback) {
    return read_ini(game, game_ini_file).text("flag", "0", fallback);
}

void store_name(Game& game, const std::string& name) {
    game.flag[flag_name] = name;
    Ini ini = read_ini(game, game_ini_file);
    ini.set("flag", "0", name);
    if (!game.files.exists(game_ini_file)) ini.set("flag", "fun", game.random.integer(0, 100));
    write_ini(game, game_ini_file, ini);
}

double stored_fun(const Game& game) {
    return read_ini(game, game_ini_file).number("flag", "fun", 0);
}

void store_fun(Game& game, double fun) {
    Ini ini = read_ini(game, game_ini_file);
    ini.set("flag", "fun", fun);
    write_ini(game, game_ini_file, ini);
}

}  // namespace vexmoor
