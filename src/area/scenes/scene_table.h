#pragma once

#include <functional>
#include <map>

#include "core/basics.h"

namespace vexmoor {

class Scene;

// A function, or a small class with a call operator if the scene must remember something between
// frames. Every area gets a fresh copy, which lasts as long as the area.
using SceneScript = std::function<void(Scene&)>;
using SceneTable = std::map<TriggerId, SceneScript>;

SceneScript scene_for(TriggerId trigger);  // empty for an id that has none

// The scenes of each stretch of the story, in the file of that name.
SceneTable opening_scenes();
SceneTable practice_ward_scenes();
SceneTable infirmary_scenes();
SceneTable side_room_scenes();
SceneTable switch_lesson_scenes();
SceneTable dining_hall_scenes();
SceneTable wick_tree_scenes();
SceneTable corridor_scenes();
SceneTable threshold_scenes();
SceneTable morning_door_scenes();

}  // namespace vexmoor
