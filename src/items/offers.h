#pragma once

#include "core/game.h"

namespace vexmoor {

// The three wares of the bake sale, and the plant's next leaf.
enum class Offer { crossiant = 0, tie = 1, juice = 2, leaf = 3 };

inline constexpr int leaves_on_plant = 5;

// Asks whether the player wants it, and carries out the answer. A bare plant offers nothing.
void questionbox(Game& game, Offer offer);

}  // namespace vexmoor
