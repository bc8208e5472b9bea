/*
 * Adds the kinds for light, dust and camera shake. The screen wave is started through a link that
 * spawns its handler in the world of the game passed in.
 */
#include "app/wiring/wiring.h"
#include "area/lighting/camera_shake.h"
#include "area/lighting/dust_emitters.h"
#include "area/lighting/lighting_control.h"
#include "area/lighting/screen_wave.h"

namespace vexmoor {

void wire_lighting(const Wiring& wiring) {
    wiring.catalog.add_kinds<LightingControl, LightEmitter, LightEmitterMask, CameraShake>();
    wiring.catalog.add_kinds<LightDustEmitter, DustEmitterBlock, LightDustDestroy>();
    wiring.links.start_screen_wave = [](Game& game) {
        game.world.spawn<GrapeJuiceShaderHandler>();
    };
}

}  // namespace vexmoor
