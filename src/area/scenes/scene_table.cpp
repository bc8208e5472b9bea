/*
 * Looks a trigger id up in the tables of all the stretches, built anew for the search, and hands
 * out a copy of the first script found, or an empty one.
 */
#include "area/scenes/scene_table.h"

#include <array>

namespace vexmoor {

namespace {

constexpr std::array stretches{
    opening_scenes,       practice_ward_scenes, infirmary_scenes, side_room_scenes,
    switch_lesson_scenes, dining_hall_scenes,   wick_tree_scenes, corridor_scenes,
    threshold_scenes,     morning_door_scenes,
};

}  // namespace

SceneScript scene_for(TriggerId trigger) {
    for (const auto scenes_of : stretches) {
        const SceneTable scenes = scenes_of();
        if (const auto found = scenes.find(trigger); found != scenes.end()) return found->second;
    }
    return {};
}

}  // namespace vexmoor
