#pragma once

#include "platform/geometry.h"

namespace platform {

// Every frame is drawn at this size and then shown as large as the window allows.
inline constexpr Size screen_size{640, 480};

// What the game wants of its window. The host, if there is one, makes it so after every frame.
struct Window {
    Size size = screen_size;
    bool fullscreen = false;
    bool cursor_visible = true;
    bool vsync = false;
    bool wants_centring = false;  // the host clears it
    bool is_phone = false;        // the host's answer
};

// How much the picture is enlarged in a window: as large as fits, by a whole factor so that its
// pixels stay sharp, and shrunk only when not even one fits.
constexpr double picture_scale(Size window) {
    const double fit =
        std::min(1.0 * window.width / screen_size.width, 1.0 * window.height / screen_size.height);
    return fit < 1 ? fit : static_cast<int>(fit);
}

// Window pixels to a pixel of the picture: what a finer drawing can still show.
constexpr int picture_density(Size window) {
    return std::max(1, static_cast<int>(picture_scale(window)));
}

// Where the picture lies in a window: centred, in its own shape, at its scale.
constexpr Box picture_area(Size window) {
    const double scale = picture_scale(window);
    const Size picture{static_cast<int>(screen_size.width * scale),
                       static_cast<int>(screen_size.height * scale)};
    const int left = (window.width - picture.width) / 2;
    const int top = (window.height - picture.height) / 2;
    return Box::of(picture, {1.0 * left, 1.0 * top});
}

}  // namespace platform
