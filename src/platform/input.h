#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// clang-format off
enum class Key {
    left, right, up, down, enter, shift, control, alt, escape, backspace, space,
    insert, del, home, end, page_up, page_down, numpad_minus, f2, f4, f11, f12,
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    mouse_left,
};
// clang-format on
inline constexpr int key_count = static_cast<int>(Key::mouse_left) + 1;

// "left", "enter", "page_up", "delete", "z" and so on.
std::optional<Key> key_named(std::string_view name);

// What the player is doing. The host reports events as they come; the game sees them frame by
// frame. Positions are pixels of the screen.
class Input {
public:
    bool held(Key key) const { return state(key).held; }
    bool pressed(Key key) const { return state(key).held && state(key).changed; }
    bool released(Key key) const { return !state(key).held && state(key).changed; }
    int wheel() const { return wheel_; }  // notches away from the player in this frame

    // While a finger lies in the area, the key is down.
    void add_virtual_key(Key key, Box area) { virtual_keys_.push_back({key, area}); }
    void clear_virtual_keys() { virtual_keys_.clear(); }

    void set_key(Key key, bool down);
    void set_finger(long finger, std::optional<Point> position);
    void release_all();
    void turn_wheel(int notches) { pending_wheel_ += notches; }
    void type(std::string_view text);
    void erase_typed();

    void begin_frame();

    Point mouse;
    std::string keyboard_string;  // what has been typed; the game may replace it

private:
    struct KeyState {
        bool on_keyboard = false;
        bool down = false;  // on the keyboard or under a finger, as last reported
        int unseen = 0;     // changes that no frame has shown yet
        bool held = false;
        bool changed = false;
    };
    struct VirtualKey {
        Key key;
        Box area;
    };

    const KeyState& state(Key key) const { return keys_[static_cast<int>(key)]; }
    bool touched(Key key) const;
    void latch(Key key);

    std::array<KeyState, key_count> keys_{};
    std::vector<VirtualKey> virtual_keys_;
    std::map<long, Point> fingers_;
    int wheel_ = 0;
    int pending_wheel_ = 0;
};

}  // namespace platform
