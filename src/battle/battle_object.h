#pragma once

#include "core/object.h"

namespace vexmoor {

class BattleHandler;

// An instance that lives only in the battle room, where the controller is always at hand.
class BattleObject : public Object {
protected:
    BattleHandler& battle() const;
};

}  // namespace vexmoor
