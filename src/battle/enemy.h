#pragma once

#include <array>
#include <string_view>

#include "core/basics.h"

namespace vexmoor {

// The two odd states last only until the spare pass of the same turn, which flashes the screen.
enum class SpareState { losing = -1, normal = 0, gaining = 1, spareable = 2 };

// The enemy as the menu, the timing bar and the rewards see it. Its module fills this in.
struct Enemy {
    std::string_view enemyname = {};
    int enemyhpmax = 0;
    int enemyhp = enemyhpmax;
    int expearned = 0;
    int goldearned = 0;
    std::array<std::string_view, 3> acts = {};  // the entries after Check; empty for none
    Pointer checkdialog = {};
    Point hitboxloc = {};        // where the slash and the damage are shown
    Point seperatordialog = {};  // from there to its speech bubbles
    Point hpbarloc = {};
    bool flee = true;  // the player may
    bool counts_as_kill = true;

    SpareState enemyspare = SpareState::normal;
    bool spare = false;        // choosing Spare ends the battle
    bool instakill = false;    // any strike takes all its HP
    bool attack_miss = false;  // strikes are shown as misses

    bool enemyshake = false;
    bool dust_rise_start = false;  // it is shaking from the last blow
    bool enemydeath = false;
    bool sparedenemy = false;
    bool fleeenemy = false;  // spared by leaving of its own accord

    bool is_spareable() const { return enemyspare == SpareState::spareable; }
    bool is_beaten() const { return enemydeath || sparedenemy; }
};

}  // namespace vexmoor
