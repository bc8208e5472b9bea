/*
 * Defines a colour as four bytes in red, green, blue, alpha order; the renderer passes arrays of
 * them to OpenGL as raw pixels, so order and size matter.
 */
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color grey{128, 128, 128};
inline constexpr Color red{255, 0, 0};
inline constexpr Color yellow{255, 255, 0};
}  // namespace colors

}  // namespace platform
