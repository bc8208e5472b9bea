#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace vexmoor {

inline constexpr int highest_lv = 20;

struct Level {
    int maxhp;
    int att;
    int def;
    std::optional<int> exp_to_next;  // counted from the last level gained
};

// An LV outside 1 to 20 counts as the nearest of them.
constexpr Level level_for(double flag_value) {
    constexpr std::array thresholds{10,  20,   40,   50,   80,   100,  200,   300,   400,  500,
                                    800, 1000, 1500, 2000, 3000, 5000, 10000, 25000, 49999};
    const int lv = static_cast<int>(std::clamp<double>(flag_value, 1, highest_lv));
    const bool is_last = lv == highest_lv;
    return {is_last ? 99 : 16 + 4 * lv, 8 + 2 * lv, 10 + (lv - 1) / 4,
            is_last ? std::nullopt : std::optional(thresholds.at(lv - 1))};
}

}  // namespace vexmoor
