#include "app/wiring/wiring.h"
#include "items/inventory.h"

namespace vexmoor {

void wire_items(const Wiring& wiring) { wiring.links.open_inventory = open_inventory; }

}  // namespace vexmoor
