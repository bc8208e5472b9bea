/*
 * Picks the script when the trigger id is set, then runs it with a fresh Scene at each call,
 * unless a room swap or an open menu stands in the way.
 */
#include "area/scenes/trigger_activate.h"

#include "area/scenes/scene.h"
#include "overworld/room_swap.h"

namespace vexmoor {

void TriggerActivate::configure(const Properties& settings) {
    set_trigger(settings.number("trigger"));
    read_setting(settings, "extravar", extravar);
}

void TriggerActivate::set_trigger(TriggerId id) {
    trigger_ = id;
    script_ = scene_for(id);
}

void TriggerActivate::trigger_activate(IvrelMain& player) {
    if (!script_ || room_is_swapping(game()) || player.menu_is_open()) return;
    Scene scene(*this, player);
    script_(scene);
}

}  // namespace vexmoor
