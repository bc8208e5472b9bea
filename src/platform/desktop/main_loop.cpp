/*
 * Runs the game frame by frame: read events, match the picture's density to the window, run the
 * engine, show the result, then sleep until the pacer's next due time.
 */
#include "platform/desktop/main_loop.h"

#include <thread>

#include "platform/frame_pacer.h"

namespace platform {

void run_main_loop(Engine& engine, Display& display) {
    engine.canvas.attach(display.renderer());
    FramePacer pacer(FramePacer::Clock::now());
    while (!engine.world.ended() && display.poll_events(engine.input)) {
        engine.canvas.set_density(picture_density(display.drawable_size()));
        engine.run_frame(true);
        // Comes before presenting, so a frame appears in the window it asked for.
        display.apply(engine.window);
        display.present(engine.canvas.screen());
        std::this_thread::sleep_until(
            pacer.next_due(FramePacer::Clock::now(), engine.world.frame_rate));
    }
}

}  // namespace platform
