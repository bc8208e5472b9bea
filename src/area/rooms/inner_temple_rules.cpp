// From the switch room to the Morning Door.

#include "area/figures/sprigg.h"
#include "area/puzzles/spikes.h"
#include "area/rooms/room_rules.h"
#include "area/scenes/trigger_activate.h"

namespace vexmoor {

namespace {

// A battle would rebuild the room without Velisa.
void after_the_lesson(const Placed& it) { it.remove_if(it.flag(flag_spikewall_lowered) != 1); }

// numvar gets a copy of the value, so a later change of flag_wallspike_target does not reach the
// spikes through it. The placed object must be a Spikes.
void burglar_spikes(const Placed& it) { it.as<Spikes>().numvar = it.flag(flag_wallspike_target); }

void tree_scene(const Placed& it) {
    // With the flower alive, the trigger keeps the setting it was placed with.
    if (!flower_lives(it.game)) it.as<TriggerActivate>().set_trigger(30);
}

void flower_under_tree(const Placed& it) {
    // Together with the caretaker's rule this keeps the two apart: the flower needs flower_lives
    // to be true and the caretaker needs it false, so at most one of them stays.
    it.remove_if(it.flag(flag_tree_step) == 3 || !flower_lives(it.game));
}

void caretaker_under_tree(const Placed& it) {
    it.remove_if(it.flag(flag_flowerless_tree_done) == 1 || flower_lives(it.game));
}

// Holds for 2 and every later step, whereas the rules below that test for exactly 2 or 4 pick out
// a single one.
bool ghost_is_beaten(const Placed& it) { return it.flag(flag_ghost_step) >= 2; }

void after_the_ghost(const Placed& it) { it.remove_if(!ghost_is_beaten(it)); }
void keepsake(const Placed& it) { it.remove_if(it.flag(flag_ruins09_optional) == 0); }
// Being beaten is not enough here: at step 3 the encounters are still removed, and only 4 keeps
// them.
void back_from_infirmary(const Placed& it) { it.remove_if(it.flag(flag_ghost_step) != 4); }

void clear_of_the_exit(const Placed& it) {
    // Moves the object 10 to the right of where the map puts it.
    if (ghost_is_beaten(it)) it.move_by({10, 0});
}

void entrance_or_curtain_call(const Placed& it) {
    // At any other step the trigger and the stored position are left as they were.
    if (it.flag(flag_ghost_step) != 2) return;
    it.as<TriggerActivate>().set_trigger(17);
    it.game.battle.oldivrelpos.x = 286;
}

// Any value other than 1 keeps the object, so an entry still at 0 does too.
void until_last_plate(const Placed& it) { it.remove_if(it.flag(flag_ruins9_5_plate) == 1); }
void until_she_flees(const Placed& it) { it.remove_if(it.flag(flag_ruins10_scene) == 1); }

}  // namespace

// Ties names of placed objects to rules, room by room. One rule may serve several names or rooms,
// so a change to back_from_infirmary affects the encounters of both rm_ruins09 and rm_ruins10.
RuleBook inner_temple_rules() {
    return {
        {rm_ruins06_5, {{"encounters", after_the_lesson}, {"burglar_spikes", burglar_spikes}}},
        {rm_ruins08,
         {
             {"tree_scene", tree_scene},
             {"flower", flower_under_tree},
             {"caretaker", caretaker_under_tree},
         }},
        {rm_ruins09,
         {
             {"sewn", until_the_ghost},
             {"unpicked", after_the_ghost},
             {"keepsake", keepsake},
             {"arrival", clear_of_the_exit},
             {"encounters", back_from_infirmary},
             {"ghost", entrance_or_curtain_call},
         }},
        {rm_ruins9_5, {{"caretaker", until_last_plate}, {"caretaker_light", until_last_plate}}},
        {rm_ruins10, {{"encounters", back_from_infirmary}, {"caretaker", until_she_flees}}},
    };
}

}  // namespace vexmoor
