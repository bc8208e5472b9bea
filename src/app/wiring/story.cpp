#include "app/wiring/wiring.h"
#include "area/figures/dummy.h"
#include "area/figures/flittern.h"
#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/figures/walk_through.h"

namespace vexmoor {

void wire_story(const Wiring& wiring) {
    Catalog& catalog = wiring.catalog;
    catalog.add_kinds<SpriggOverworld, FlitternMainOverworld, OverworldDummy>();
    catalog.add_kinds<VelisaOverworld, VelisaGonerOverworld, VelisaLeavingRoom>();
}

}  // namespace vexmoor
