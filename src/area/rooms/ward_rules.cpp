// From the practice ward to the dark store.

#include "area/figures/sprigg.h"
#include "area/rooms/room_rules.h"
#include "area/scenes/trigger_activate.h"
#include "assets/sprites/figures.h"
#include "overworld/readables.h"

namespace vexmoor {

namespace {

double ward_step(const Placed& it) { return it.flag(flag_ruins02_step); }
// 5.9 does not count as broken yet; the dummy's own rule turns it into 6.
bool dummy_is_broken(const Placed& it) { return ward_step(it) == 6 || ward_step(it) == 11; }

// Nothing attacks unasked before the flower has heard how the first battle went.
void after_first_battle(const Placed& it) { it.remove_if(it.flag(flag_first_battle) < 4); }

void flower_by_the_plates(const Placed& it) {
    it.remove_if(!flower_lives(it.game) || ward_step(it) > 3);
    if (ward_step(it) == 0) it.as<SpriggOverworld>().rise();
}

void plates_solved(const Placed& it) { it.remove_if(!flower_lives(it.game) || ward_step(it) == 3); }

// It is placed before the texts about it, which see the step that it leaves.
void dummy(const Placed& it) {
    // The conditions below read the flag before it is advanced. At 5.9 the broken sprite appears
    // with its image index untouched and the flag becomes 6; at the next entry 6 gives the sprite
    // and image 1 as well. Writing the 6 first would skip that first picture.
    const double step = ward_step(it);
    if (step == 5.9 || dummy_is_broken(it)) it.instance.sprite = spr_OverworldDummyBroken;
    if (step == 10 || dummy_is_broken(it)) it.instance.image_index = 1;
    if (step == 5.9) it.flag(flag_ruins02_step) = 6;
}

void dummy_block(const Placed& it) { it.remove_if(ward_step(it) == 6); }

void dummy_verdict(const Placed& it) {
    if (it.flag(flag_dummy_rating) == 3) it.as<TriggerActivate>().set_trigger(9);
}

void head_text(const Placed& it) {
    // At step 10 the text stays too, but with the pointer it was placed with, as the dummy is not
    // broken then.
    if (dummy_is_broken(it)) it.as<Readable>().pointer = 14.2;
    it.remove_if(ward_step(it) < 6);
}

void dummy_text(const Placed& it) {
    // Read after the dummy's rule has run, so a 5.9 arrives here as 6 and gets 14.1. Steps 5 and
    // 10 shift the text by 21; 6 and 11, the broken ones, leave it in place.
    const double step = ward_step(it);
    Pointer& pointer = it.as<Readable>().pointer;
    if (step == 6) pointer = 14.1;
    if (step == 10) pointer = 14.3;
    if (step == 11) pointer = 14.4;
    if (step == 5 || step == 10) it.move_by({21, 0});
    it.remove_if(step < 5);
}

void voice_in_the_ward(const Placed& it) {
    // Heard while the infirmary's step is still 0; she_comes_up_the_aisle raises it to 2.
    it.remove_if(it.flag(flag_infirmary_step) != 0);
    if (!flower_lives(it.game)) it.as<CollisionReadable>().pointer = 16;
}

// round_is_over writes the 3. At 2, a round begun but not finished, the things stay.
void until_first_round(const Placed& it) { it.remove_if(it.flag(flag_infirmary_step) == 3); }
void until_the_lesson(const Placed& it) { it.remove_if(it.flag(flag_spikewall_lowered) == 1); }
// Stays from step 3 on, which corridor_is_open sets and the_empty_bag waits for.
void made_ready_for_him(const Placed& it) { it.remove_if(it.flag(flag_ghost_step) <= 2); }
// The draw is made anew at each run, so a thing kept on one visit may be gone on the next.
void one_visit_in_eleven(const Placed& it) { it.remove_if(!it.game.random.one_in(11)); }

}  // namespace

RuleBook ward_rules() {
    return {
        {rm_ruins02,
         {
             {"walk_in", only_with_flower},
             {"flower", flower_by_the_plates},
             {"plates_solved", plates_solved},
             {"dummy", dummy},
             {"dummy_block", dummy_block},
             {"dummy_verdict", dummy_verdict},
             {"head_text", head_text},
             {"dummy_text", dummy_text},
             {"encounters", after_first_battle},
         }},
        {rm_ruins03, {{"encounters", after_first_battle}}},
        {rm_ruins04,
         {
             {"walk_in", voice_in_the_ward},
             {"first_round", until_first_round},
             {"caretaker", until_first_round},
             {"bridge_screen", until_the_ghost},
             {"empty_bag", made_ready_for_him},
             {"walk_through", until_the_lesson},
             {"encounters", after_first_battle},
         }},
        {rm_ruins04_5, {{"encounters", after_first_battle}}},
        {rm_ruins05_5, {{"leaving", until_the_lesson}, {"goner", one_visit_in_eleven}}},
    };
}

}  // namespace vexmoor
