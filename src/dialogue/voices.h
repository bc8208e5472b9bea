#pragma once

#include <array>
#include <string_view>

#include "core/basics.h"
#include "platform/asset_name.h"

namespace vexmoor {

class Game;

struct Voice {
    std::string_view key;
    std::array<Sound, 3> blips;  // one, or three to choose from
    double lowest_pitch = 0.99;
    double highest_pitch = 1.01;
    int speed = 10;  // tenths of a letter a frame
    Font font = {};  // none: the box's or the bubble's own
};

// Nothing for a key that names no voice.
const Voice* voice_for(std::string_view key);

// Plays one blip; without a voice, the plain one at whatever pitch it last had.
void ExecAudio(Game& game, const Voice* voice);

}  // namespace vexmoor
