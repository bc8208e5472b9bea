#pragma once

// What the story does to the things that a room's map places. A map gives such a thing a label
// (`name=`), and the room's rule of that name runs on it at every entry, in placement order, once
// it has its settings. Several things may share a label.

#include <map>
#include <string>

#include "core/game.h"
#include "platform/error.h"

namespace vexmoor {

// The thing that a rule is about.
struct Placed {
    Game& game;
    Instance& instance;

    double& flag(NumberFlag entry) const { return game.flag[entry]; }
    void remove_if(bool obsolete) const {
        if (obsolete) instance.destroy();
    }
    void move_by(Point shift) const { instance.move_to(instance.position() + shift); }

    template <class Kind>
    Kind& as() const {
        if (auto* kind = dynamic_cast<Kind*>(&instance)) return *kind;
        throw FatalError("its label is meant for a " + kind_name(typeid(Kind)));
    }
};

using RoomRules = std::map<std::string, void (*)(const Placed&)>;  // by label
using RuleBook = std::map<Room, RoomRules>;

void only_with_flower(const Placed& it);
void only_without_flower(const Placed& it);
void until_the_ghost(const Placed& it);

RuleBook temple_rules();

// The rules of each stretch of the story, in the file of that name.
RuleBook opening_rules();
RuleBook ward_rules();
RuleBook inner_temple_rules();

}  // namespace vexmoor
