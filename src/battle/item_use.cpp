#include "battle/item_use.h"

#include "assets/sounds.h"
#include "battle/battle_handler.h"
#include "items/items.h"

namespace vexmoor {

// The controller's step ends by bringing AT, DF and the HP of the flag table up to date.
void inventory_useitem_battle(BattleHandler& battle, int slot) {
    const Item* item = use_item(battle.game(), slot, battle.stats.hp);
    if (item != nullptr && item->kind == ItemKind::food) battle.game().audio.play(snd_Heal);
}

}  // namespace vexmoor
