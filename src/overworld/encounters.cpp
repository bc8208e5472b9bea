/*
 * Rolls for a battle on each frame of free walking, then leaves the chosen set in the battle state
 * and a request on the player.
 */
#include "overworld/encounters.h"

#include "overworld/player.h"
#include "overworld/room_swap.h"

namespace vexmoor {

void RandomEncounterHandler::create() {
    EncounterChance = random().integer(750, 850);
    game().log("Encounter Chance = " + std::to_string(EncounterChance));
}

void RandomEncounterHandler::step() {
    auto* player = find_player(game());
    const bool walks_freely = player != nullptr && player->move && !game().overworld.cutscene &&
                              player->motion.moving() && !room_is_swapping(game()) &&
                              player->touching<StoryArea>() == nullptr;
    if (!walks_freely || !random().one_in(EncounterChance)) return;

    game().log("Encounter Executing");
    // Checked before the draw, which needs something to pick from.
    if (EnemyEncounter.empty()) return;
    const BattleSet drawn = random().pick(EnemyEncounter);
    game().battle.battleset = area_is_emptied() ? BattleSet::nobodycame : drawn;
    player->battleshock = BattleShock::requested;
}

bool RandomEncounterHandler::area_is_emptied() const {
    constexpr std::array kill_limits{20, 16, 18, 40};
    // The kill counters must lie in a row from flag_kills_area0. In area 1 the sixteenth kill
    // empties it; an area outside 0 to 3 never counts as emptied.
    for (int which = 0; which < std::ssize(kill_limits); ++which) {
        if (flag(flag_encounter_area) == which) {
            return flag(flag_kills_area0 + which) >= kill_limits.at(which);
        }
    }
    return false;
}

}  // namespace vexmoor
