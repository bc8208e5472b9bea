/*
 * Turns one section of an ini file into a Settings value and back. Both directions share the list
 * of quality names, and a numeric check guards what is read. Saving starts from the existing file,
 * while the first run's file starts from an empty Ini.
 */
#include "core/settings.h"

#include "core/game.h"
#include "core/ini_files.h"

namespace vexmoor {

namespace {

constexpr const char* section = "Settings";
constexpr std::string_view unwritten = "; the settings are kept only until the game closes";
// Must stay in the order of Quality, since positions are cast to it and back: "HIGH" at 2 is
// Quality::high.
constexpr std::array<std::string_view, 4> quality_names{"LOW", "MID", "HIGH", "VERY HIGH"};

// The fallback 0 is also each caller's default. For Darkness, 5 or 2.5 gives 0, while -4 passes.
int whole_setting(const Ini& ini, const char* key, int lowest, int highest) {
    const double value = ini.number(section, key, 0);
    const bool valid = value >= lowest && value <= highest && value == std::floor(value);
    return valid ? static_cast<int>(value) : 0;
}

}  // namespace

std::string_view name_of(Quality quality) { return quality_names.at(static_cast<int>(quality)); }

Settings read_settings(Game& game) {
    const Ini ini = read_ini(game, settings_file);
    Settings settings;
    const auto* quality = std::ranges::find(quality_names, ini.text(section, "Graphics", ""));
    if (quality != quality_names.end()) {
        settings.quality = static_cast<Quality>(quality - quality_names.begin());
    }
    settings.darkness = whole_setting(ini, "Darkness", -Settings::darkest, Settings::darkest);
    settings.vsync = whole_setting(ini, "VSync", 0, 1) == 1;
    settings.window_size = static_cast<WindowSize>(whole_setting(ini, "Window Size", 0, 1));
    return settings;
}

void write_settings(Game& game, const Settings& settings) {
    Ini ini = read_ini(game, settings_file);
    ini.set(section, "Graphics", name_of(settings.quality));
    ini.set(section, "Darkness", settings.darkness);
    ini.set(section, "VSync", settings.vsync ? 1.0 : 0.0);
    ini.set(section, "Window Size", static_cast<int>(settings.window_size));
    write_ini(game, settings_file, ini, unwritten);
}

void create_settings_file(Game& game) {
    Ini ini;
    ini.set(section, "Window Size", 0.0);
    write_ini(game, settings_file, ini, unwritten);
}

}  // namespace vexmoor
