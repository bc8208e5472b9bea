#pragma once

namespace vexmoor {

class BattleHandler;

// Uses the item in that slot, with the effect that it has on the map, and opens its text.
void inventory_useitem_battle(BattleHandler& battle, int slot);

}  // namespace vexmoor
