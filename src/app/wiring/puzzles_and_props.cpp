/*
 * Adds the kinds for the puzzles and then for water, trees, furniture and other props. It writes
 * to nothing but the catalog's kinds, so its place among the wiring functions does not matter to
 * the rooms and links they set.
 */
#include "app/wiring/wiring.h"
#include "area/props/brackle.h"
#include "area/props/furniture.h"
#include "area/props/tree.h"
#include "area/props/wall_crack.h"
#include "area/props/water.h"
#include "area/puzzles/gate.h"
#include "area/puzzles/plates.h"
#include "area/puzzles/rocks.h"
#include "area/puzzles/spikes.h"
#include "area/puzzles/switches.h"

namespace vexmoor {

void wire_puzzles_and_props(const Wiring& wiring) {
    Catalog& catalog = wiring.catalog;
    // A new class for a puzzle or prop has to be added to one of these lists before a map may
    // place it.
    catalog.add_kinds<OverworldPressurePlates, OverworldTempleSwitch, OverworldTempleSwitchMisc>();
    catalog.add_kinds<OverworldSpikes, OverworldWallSpikes, OverworldWallSpikes_PuzzleCutscene>();
    catalog.add_kinds<OverworldTempleGate, SpriggVineGateRoom>();
    catalog.add_kinds<PushableRock, RockPathCollision, TempleRockPuzzle01, TempleRockPuzzle02>();

    catalog.add_kinds<TempleWater, TempleWaterLightTileSign, TempleWaterDarkTileSign>();
    catalog.add_kinds<TempleWaterOverflow, TempleFountain>();
    catalog.add_kinds<OverworldTreeBack, OverworldTreeMiddle, OverworldTreeMiddle_Front>();
    catalog.add_kinds<TempleInfirmarySleepingBag, TempleBench01, OverworldTempleChairKnockedOVer>();
    catalog.add_kinds<OverworldTemplePillar, TempleCheesyTable>();
    catalog.add_kinds<OverworldTempleWallCrack01, BrackleFlower>();
}

}  // namespace vexmoor
