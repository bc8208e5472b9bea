#include "soak/soak.h"

#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace vexmoor {
namespace {

// Blocks of many sizes, with every other one given back, so that what is made next lies elsewhere
// than it would have.
std::vector<std::unique_ptr<char[]>> clutter_the_heap(std::size_t blocks) {
    std::vector<std::unique_ptr<char[]>> kept(blocks);
    for (std::size_t i = 0; i < blocks; ++i) kept[i] = std::make_unique<char[]>(16 * (1 + i % 97));
    for (std::size_t i = 0; i < blocks; i += 2) kept[i].reset();
    return kept;
}

// What the soak tells of a game, and the keys that played it.
auto figures(const SoakResult& game) {
    return std::tuple(game.keys, game.frames, game.takeovers, game.deaths,
                      game.ended_in_hidden_room, game.fault);
}

// A fault that the soak finds is only worth its seed if the seed plays that game again: here once
// among blocks held all over the heap, and then twice where the games before have left the memory.
TEST(Soak, ASeedPlaysItsGameAgainWhereverItsMemoryLies) {
    constexpr std::uint64_t seed = 8005;
    std::vector<SoakResult> games;
    {
        const auto clutter = clutter_the_heap(5000);
        games.push_back(soak(seed));
    }
    games.push_back(soak(seed));
    games.push_back(soak(seed));
    for (std::size_t game = 1; game < games.size(); ++game) {
        EXPECT_EQ(figures(games[game]), figures(games[0])) << "game " << game;
    }
}

}  // namespace
}  // namespace vexmoor
