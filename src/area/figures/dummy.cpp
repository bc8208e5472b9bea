/*
 * Draws the dummy on the map and starts its battle when the player confirms while touching it.
 */
#include "area/figures/dummy.h"

#include "area/figures/sprigg.h"
#include "assets/sprites/figures.h"

namespace vexmoor {

void OverworldDummy::create() {
    sprite = spr_OverworldDummy;
    overworld_depth();
}

void OverworldDummy::collide() {
    const auto* player = confirming_player(game());
    if (player == nullptr || !overlaps(*player)) return;
    // An entry already under way blocks a second start.
    if (world().any<BattleEntry>() || !lesson_is_due()) return;
    game().battle.battleset = BattleSet::dummy;
    game().links.start_battle(game(), {});
}

// With the flower alive, step 3.1 gives false and step 4 true; with it dead, step 3.1 is enough.
bool OverworldDummy::lesson_is_due() const {
    const double step = flag(flag_ruins02_step);
    return step == 4 || (step < 4 && !flower_lives(game()));
}

}  // namespace vexmoor
