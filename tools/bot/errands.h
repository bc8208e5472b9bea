#pragma once

#include <optional>

#include "bot/ground.h"
#include "bot/plan.h"

namespace vexmoor {

// Somewhere to walk to, and the key to press there, if any.
struct Errand {
    Box place;
    std::optional<Key> key = {};

    bool operator==(const Errand&) const = default;
};

// What a player who knows the temple would do next, judged afresh from the state of the game.
std::optional<Errand> next_errand(Game& game, const Plan& plan);

// The first push of a way through the rocks to the goal; or, where they are jammed, the way out of
// the room, which puts them back.
std::optional<Errand> clear_rocks(const IvrelMain& player, const Ground& ground, Box goal);

}  // namespace vexmoor
