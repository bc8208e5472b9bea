#pragma once

#include <array>
#include <compare>

#include "platform/geometry.h"

namespace vexmoor {

using namespace platform;

inline constexpr Size overworld_view{320, 240};

enum class Facing { left = 0, right = 1, up = 2, down = 3 };
inline constexpr std::array all_facings{Facing::left, Facing::right, Facing::up, Facing::down};

constexpr Point unit_vector(Facing facing) {
    switch (facing) {
        case Facing::left: return {-1, 0};
        case Facing::right: return {1, 0};
        case Facing::up: return {0, -1};
        case Facing::down: break;
    }
    return {0, 1};
}

// A number with two decimals, held exactly. It is written as a plain literal: 31.41.
template <class Tag>
class Hundredths {
public:
    constexpr Hundredths() = default;
    constexpr Hundredths(double value)
        : count_(static_cast<int>(std::clamp(value, -1e6, 1e6) * 100 + (value < 0 ? -0.5 : 0.5))) {}

    constexpr double value() const { return count_ / 100.0; }
    constexpr auto operator<=>(const Hundredths&) const = default;

private:
    int count_ = 0;
};

using Pointer = Hundredths<struct PointerTag>;  // selects a dialogue in a table
using TriggerId = Hundredths<struct TriggerTag>;

}  // namespace vexmoor
