/*
 * Adds the kinds for shops and for things lying about on the map, and sets the link through which
 * other code opens the inventory without including its header.
 */
#include "app/wiring/wiring.h"
#include "area/props/pickups.h"
#include "area/props/spider_web.h"
#include "items/inventory.h"
#include "items/shop.h"

namespace vexmoor {

void wire_items(const Wiring& wiring) {
    Catalog& catalog = wiring.catalog;
    catalog.add_kinds<ShopHandler, PreviousRoomHandler>();
    catalog.add_kinds<OverworldButterKnifeItem, OverworldDallowParallelSweater>();
    catalog.add_kinds<OverworldTempleSpiderShopSpider, OverworldTempleSpiderShopTie>();
    wiring.links.open_inventory = open_inventory;
}

}  // namespace vexmoor
