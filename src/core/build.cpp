/*
 * Gathers the version texts and the build's settings into one Build.
 */
#include "core/build.h"

#include "build_settings.h"

namespace vexmoor {

// A key of any other length stops compilation, so the mistake cannot reach a save.
static_assert(std::string_view(build_settings::encryption_key).size() == 100);

Build build_version() {
    return {.dev_version = "ALPHA",
            .menu_info = "VEXMOOR ALPHA 1.2 - THE LAMPLIGHTERS, 2025-2026",
            .encryption_key = build_settings::encryption_key,
            .debug_build = build_settings::debug_build};
}

}  // namespace vexmoor
