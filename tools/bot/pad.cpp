/*
 * Gathers the keys wanted in a frame as bits, which apply writes to the input and then clears, so
 * apply must come after all the other calls of that frame.
 */
#include "bot/pad.h"

namespace vexmoor {

void Pad::tap(Key key) {
    if (!input_.held(key)) hold(key);
}

void Pad::steer(Point way) {
    if (way.x != 0) hold(way.x < 0 ? Key::left : Key::right);
    if (way.y != 0) hold(way.y < 0 ? Key::up : Key::down);
}

void Pad::queue(std::string_view presses) {
    constexpr std::string_view signs = "<>^vzx";
    constexpr std::array meant{Key::left, Key::right, Key::up, Key::down, Key::z, Key::x};
    for (const char sign : presses) queue_.push_back(meant.at(signs.find(sign)));
}

// A key still down waits a frame, so "zz" becomes press, release, press.
bool Pad::play_queue() {
    if (queue_.empty()) return false;
    if (!input_.held(queue_.front())) {
        hold(queue_.front());
        queue_.pop_front();
    }
    return true;
}

void Pad::apply() {
    for (int key = 0; key < key_count; ++key) input_.set_key(static_cast<Key>(key), wanted_[key]);
    wanted_.reset();
}

}  // namespace vexmoor
