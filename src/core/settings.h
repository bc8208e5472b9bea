#pragma once

#include <string_view>

namespace vexmoor {

class Game;

enum class Quality { low, mid, high, very_high };
enum class WindowSize { small = 0, large = 1 };

struct Settings {
    static constexpr int darkest = 4;

    Quality quality = Quality::high;
    int darkness = 0;  // -darkest to darkest
    bool vsync = false;
    WindowSize window_size = WindowSize::small;

    bool operator==(const Settings&) const = default;
};

inline constexpr std::string_view settings_file = "settings.ini";

std::string_view name_of(Quality quality);

// A value that is missing, or none of its setting's, reads as the default.
Settings read_settings(Game& game);
void write_settings(Game& game, const Settings& settings);

// The first run's file, which holds only the window size.
void create_settings_file(Game& game);

}  // namespace vexmoor
