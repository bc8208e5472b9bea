// From the landing to the gate.

#include "area/figures/sprigg.h"
#include "area/rooms/room_rules.h"
#include "area/scenes/trigger_activate.h"
#include "assets/sprites/figures.h"
#include "core/ini_files.h"

namespace vexmoor {

namespace {

void lucky_sweater(const Placed& it) { it.remove_if(stored_fun(it.game) != 15); }

// It rehearses to the wall until the battle. If it was killed, its body is seen on one visit.
void flower_in_its_patch(const Placed& it) {
    auto& flower = it.as<SpriggOverworld>();
    it.remove_if(it.flag(flag_faceless_flower_seen) == 1 || it.flag(flag_flower_intro) == 4);
    // Step 3 is set just before first_meeting starts the battle, so a flower met again after it
    // keeps the facing it was placed with.
    if (it.flag(flag_flower_intro) != 3) flower.face(Facing::up);
    if (flower_lives(it.game)) return;
    flower.pose(spr_SpriggMainOverworldFaceless);
    // Written on the same entry that shows the body: that entry reads 0, poses it and leaves 1,
    // and the next one reads 1 and destroys it.
    it.flag(flag_faceless_flower_seen) = 1;
}

void meeting_or_parting(const Placed& it) {
    only_with_flower(it);
    // One trigger serves two scenes. Once the battle has begun, it is switched to 3, the key of
    // parting in the opening's scene table.
    if (it.flag(flag_flower_intro) == 3) it.as<TriggerActivate>().set_trigger(3);
}

void gate_scene(const Placed& it) {
    it.remove_if(!flower_lives(it.game) || it.flag(flag_gate) > 0);
}

void out_of_reach_without_flower(const Placed& it) {
    if (!flower_lives(it.game)) it.move_by({-5, -40});
}

}  // namespace

// In the gate room the switch and the vine have opposite rules, so one of the two stays: the vine
// with a living flower, the switch without.
RuleBook opening_rules() {
    return {
        {rm_RuinsIntro, {{"sweater", lucky_sweater}}},
        {rm_SpriggRoom,
         {
             {"flower", flower_in_its_patch},
             {"meeting", meeting_or_parting},
             {"flower_patch", only_without_flower},
         }},
        {rm_RuinsGate,
         {
             {"gate_scene", gate_scene},
             {"gate_switch", only_without_flower},
             {"idle_switch", out_of_reach_without_flower},
             {"idle_switch_text", out_of_reach_without_flower},
             {"vine", only_with_flower},
         }},
    };
}

}  // namespace vexmoor
