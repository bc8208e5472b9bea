#pragma once

#include <bitset>
#include <deque>
#include <string_view>

#include "core/basics.h"
#include "platform/input.h"

namespace vexmoor {

// The bot's fingers. What is not asked for in a frame is let go.
class Pad {
public:
    explicit Pad(Input& input) : input_(input) {}

    void hold(Key key) { wanted_.set(static_cast<int>(key)); }
    void tap(Key key);  // asked for in every frame, it is pressed in every other one
    void steer(Point way);

    // One press for each of the arrows "<>^v", and for "z" and "x".
    void queue(std::string_view presses);
    bool play_queue();  // false once it is empty

    void apply();

private:
    Input& input_;
    std::bitset<key_count> wanted_;
    std::deque<Key> queue_;
};

}  // namespace vexmoor
