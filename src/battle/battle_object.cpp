/*
 * Looks the controller up on each call, and throws an error naming the caller's actual type if
 * there is none.
 */
#include "battle/battle_object.h"

#include "battle/battle_handler.h"
#include "platform/error.h"

namespace vexmoor {

BattleHandler& BattleObject::battle() const {
    auto* handler = world().find<BattleHandler>();
    if (handler == nullptr) throw FatalError(kind_name(typeid(*this)) + " is outside a battle");
    return *handler;
}

}  // namespace vexmoor
