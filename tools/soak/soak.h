#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vexmoor {

struct SoakResult {
    long frames = 0;
    int takeovers = 0;
    int deaths = 0;
    bool ended_in_hidden_room = false;
    std::uint64_t keys = 0;  // a digest of the keys in every frame, which tells two games apart
    std::optional<std::string> fault;
};

// One play-through by the bot, with random keys taking over now and then. The seed decides the
// route, the game's chances and the keys. A fault leaves a picture in that file, if one is named.
SoakResult soak(std::uint64_t seed, const std::string& picture_file = {});

}  // namespace vexmoor
