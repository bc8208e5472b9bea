#pragma once

// The one place that knows every kind, room and enemy. Each file of this folder wires one part.

#include "core/game.h"

namespace vexmoor {

struct Wiring {
    Catalog& catalog;
    Links& links;

    RoomDefinition& room(Room which) const { return catalog.rooms.at(number_of(which)); }

    void set_up(Room which, std::function<void(Game&)> routine, Size view = overworld_view) const {
        room(which).view = view;
        room(which).set_up = [routine = std::move(routine)](Engine& engine) {
            routine(static_cast<Game&>(engine));
        };
    }
};

void wire_overworld(const Wiring& wiring);
void wire_puzzles_and_props(const Wiring& wiring);
void wire_story(const Wiring& wiring);
void wire_items(const Wiring& wiring);
void wire_lighting(const Wiring& wiring);
void wire_debug(const Wiring& wiring);
void wire_battle(const Wiring& wiring);
void wire_frontend(const Wiring& wiring);

}  // namespace vexmoor
