#pragma once

#include <vector>

#include "core/object.h"

namespace vexmoor {

// Gives every frame of free walking a small chance of a battle. The room's set-up fills its table.
class RandomEncounterHandler : public Object {
public:
    void create() override;
    void step() override;

    std::vector<BattleSet> EnemyEncounter;
    int EncounterChance = 0;  // one frame in this many

private:
    bool area_is_emptied() const;
};

}  // namespace vexmoor
