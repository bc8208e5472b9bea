#pragma once

#include "area/scenes/scene_table.h"
#include "overworld/player.h"

namespace vexmoor {

// An area of the map that plays the scene of its trigger id while the player is on it.
class TriggerActivate : public StoryArea {
public:
    void configure(const Properties& settings) override;
    void trigger_activate(IvrelMain& player) override;
    void destroyed() override { game().overworld.firstactivate = false; }

    TriggerId trigger() const { return trigger_; }
    void set_trigger(TriggerId id);  // for a room's rules, never for the running scene

    NumberFlag extravar;  // the entry that keeps a sleeping bag's text

private:
    TriggerId trigger_;
    SceneScript script_;
};

}  // namespace vexmoor
