/*
 * Adds the kinds for figures and scenes and gives the story's rooms their behaviour. A room can
 * get a set-up routine, which receives the whole game, and a table of rules, which is consulted
 * for one labelled instance at a time.
 */
#include "app/wiring/wiring.h"
#include "area/figures/dummy.h"
#include "area/figures/flittern.h"
#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/figures/walk_through.h"
#include "area/rooms/hidden_room.h"
#include "area/rooms/looping_corridor.h"
#include "area/rooms/room_rules.h"
#include "area/rooms/sleeping_bags.h"
#include "area/rooms/spider_bridge.h"
#include "area/rooms/temple_rooms.h"
#include "area/scenes/trigger_activate.h"

namespace vexmoor {

namespace {

// The closure keeps its own copy of the rules, so the table passed in need not outlive this call.
// An instance whose label has no rule is left as it is.
void give_rules(RoomDefinition& room, const RoomRules& rules) {
    room.settle = [rules](Engine& engine, Instance& instance, const std::string& label) {
        const auto rule = rules.find(label);
        if (rule != rules.end()) rule->second({static_cast<Game&>(engine), instance});
    };
}

}  // namespace

void wire_story(const Wiring& wiring) {
    Catalog& catalog = wiring.catalog;
    catalog.add_kinds<SpriggOverworld, FlitternMainOverworld, OverworldDummy>();
    catalog.add_kinds<VelisaOverworld, VelisaGonerOverworld, VelisaLeavingRoom>();
    catalog
        .add_kinds<TriggerActivate, VantorRoomHandler, CollisionDoorwayIllusion, Ruins09Handler>();
    catalog.add_kinds<SleepingBagDialogHandler, InfirmaryWisperBridgeCreator>();

    for (const TempleRoom& row : temple_rooms()) {
        // The row is copied into the routine, which runs long after this loop has ended.
        wiring.set_up(row.room, [row](Game& game) { row.set_up(game); });
    }
    wiring.set_up(rm__Me, set_up_hidden_room);
    for (const auto& [room, rules] : temple_rules()) give_rules(wiring.room(room), rules);
}

}  // namespace vexmoor
