#include "platform/input.h"

#include <utility>

#include "platform/text.h"

namespace platform {

namespace {
constexpr std::size_t longest_keyboard_string = 1024;
}

std::optional<Key> key_named(std::string_view name) {
    constexpr std::array<std::string_view, static_cast<int>(Key::a)> names{
        "left",      "right",        "up",    "down",   "enter",  "shift", "control", "alt",
        "escape",    "backspace",    "space", "insert", "delete", "home",  "end",     "page_up",
        "page_down", "numpad_minus", "f2",    "f4",     "f11",    "f12"};
    if (const auto* found = std::ranges::find(names, name); found != names.end()) {
        return static_cast<Key>(found - names.begin());
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::a) + name[0] - 'a');
    }
    if (name == "ctrl") return Key::control;
    return std::nullopt;
}

void Input::set_key(Key key, bool down) {
    keys_[static_cast<int>(key)].on_keyboard = down;
    latch(key);
}

void Input::set_finger(long finger, std::optional<Point> position) {
    if (position) {
        fingers_[finger] = *position;
    } else {
        fingers_.erase(finger);
    }
    for (const VirtualKey& virtual_key : virtual_keys_) latch(virtual_key.key);
}

void Input::release_all() {
    fingers_.clear();
    for (int key = 0; key < key_count; ++key) set_key(static_cast<Key>(key), false);
}

void Input::type(std::string_view text) {
    if (keyboard_string.size() < longest_keyboard_string) keyboard_string += text;
}

void Input::erase_typed() {
    std::u32string letters = decode_utf8(keyboard_string);
    if (!letters.empty()) letters.pop_back();
    keyboard_string = encode_utf8(letters);
}

bool Input::touched(Key key) const {
    for (const VirtualKey& virtual_key : virtual_keys_) {
        for (const auto& [finger, position] : fingers_) {
            if (virtual_key.key == key && virtual_key.area.contains(position)) return true;
        }
    }
    return false;
}

// Each frame shows one change of a key, so even a tap between two frames is a press and a release.
void Input::latch(Key key) {
    KeyState& state = keys_[static_cast<int>(key)];
    const bool down = state.on_keyboard || touched(key);
    if (down == state.down) return;
    state.down = down;
    // Taps piled up during a stall are not played back one by one.
    state.unseen += state.unseen < 3 ? 1 : -1;
}

void Input::begin_frame() {
    for (KeyState& state : keys_) {
        state.changed = state.unseen > 0;
        if (!state.changed) continue;
        state.held = !state.held;
        --state.unseen;
    }
    wheel_ = std::exchange(pending_wheel_, 0);
}

}  // namespace platform
