/*
 * Adds the debug handler to the catalog's kinds, so maps can place it.
 */
#include "app/wiring/wiring.h"
#include "frontend/debug/debug_handler.h"

namespace vexmoor {

void wire_debug(const Wiring& wiring) { wiring.catalog.add_kinds<DebugHandler>(); }

}  // namespace vexmoor
