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

// Where the picture lies in a window: centred, in its own shape, and enlarged by a whole factor so
// that its pixels stay sharp.
constexpr Box picture_area(Size window) {
    const double fit =
        std::min(1.0 * window.width / screen_size.width, 1.0 * window.height / screen_size.height);
    const double scale = fit < 1 ? fit : static_cast<int>(fit);
    const Size picture{static_cast<int>(screen_size.width * scale),
                       static_cast<int>(screen_size.height * scale)};
    const int left = (window.width - picture.width) / 2;
    const int top = (window.height - picture.height) / 2;
    return Box::of(picture, {1.0 * left, 1.0 * top});
}

}  // namespace platform
