/*
 * Adds the kinds that the map itself is made of, such as walls, slopes, holes, exits and save
 * points. No room or link is touched here. A kind that some map places but no wiring function adds
 * makes check_rooms stop the program at the start.
 */
#include "app/wiring/wiring.h"
#include "area/props/scenery.h"
#include "overworld/encounters.h"
#include "overworld/exits.h"
#include "overworld/game_start.h"
#include "overworld/holes.h"
#include "overworld/readables.h"
#include "overworld/room_swap.h"
#include "overworld/save_point.h"
#include "overworld/walls.h"

namespace vexmoor {

void wire_overworld(const Wiring& wiring) {
    Catalog& catalog = wiring.catalog;
    catalog.add_kinds<CollisionMask, Slope1, Slope2, Slope3, Slope4, Scenery>();
    catalog.add_kinds<FallTrigger, FallStop, RiseTrigger, RiseTop>();
    catalog.add_kinds<NextRoom, PreviousRoom, GotoRoom, CutsceneMovementBlocker>();
    catalog.add_kinds<NextRoomSpot, PreviousRoomSpot, GotoRoomSpot>();
    catalog.add_kinds<Readable, CollisionReadable, RandomEncounterHandler, GameStart, SavePoint>();
}

}  // namespace vexmoor
