// vexmoor-soak FIRST_SEED COUNT [FOLDER]
// Plays that many games, interrupted by random keys, and reports each that does not reach its end.
// A picture of each such game goes into the folder.

#include <iostream>

#include "soak/soak.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: vexmoor-soak FIRST_SEED COUNT [FOLDER]\n";
        return 2;
    }
    const long first = std::atol(argv[1]);
    const long count = std::atol(argv[2]);
    vexmoor::SoakResult total;
    int faults = 0;
    int hidden = 0;
    for (long seed = first; seed < first + count; ++seed) {
        const std::string picture = "/" + std::to_string(seed) + ".png";
        const auto result = vexmoor::soak(seed, argc > 3 ? argv[3] + picture : "");
        total.frames += result.frames;
        total.takeovers += result.takeovers;
        total.deaths += result.deaths;
        hidden += result.ended_in_hidden_room ? 1 : 0;
        if (!result.fault) continue;
        ++faults;
        std::cout << "seed " << seed << ", frame " << result.frames << ": " << *result.fault
                  << std::endl;
    }
    std::cout << count << " games, " << total.frames << " frames, " << total.takeovers
              << " takeovers, " << total.deaths << " deaths, " << hidden
              << " ended in the hidden room, " << faults << " faults\n";
    return faults == 0 ? 0 : 1;
}
