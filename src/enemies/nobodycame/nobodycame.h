#pragma once

#include "battle/enemy_module.h"

namespace vexmoor {

// The encounter in an area that has been emptied: over as soon as its one line is read.
class NobodyCame : public EnemyModule {
public:
    explicit NobodyCame(BattleHandler& handler) : EnemyModule(handler, "nobodycame") {}

    void btlset() override;
};

}  // namespace vexmoor
