/*
 * Prepares what the title's screens share, which is the music, the stored name and the settings,
 * then opens the continue screen if there is a save and the title screen if there is none.
 */
#include "frontend/menu/menu_handler.h"

#include "assets/sounds.h"
#include "core/ini_files.h"
#include "core/music.h"
#include "core/saving.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu/title_screen.h"

namespace vexmoor {

void MenuHandler::create() {
    game().log("Opening the title menu");
    game().audio.stop(snd_IntroNoise);
    music_change(game(), mus_Menu01, Fade::cut);
    namechosen = game().files.exists(game_ini_file);
    name = stored_name(game(), "");

    // Comes before the read, so that a first run has a file too.
    if (!game().files.exists(settings_file)) write_settings(game(), {});
    game().settings = read_settings(game());
    flag(flag_darkness) = game().settings.darkness;
    game().window.vsync = game().settings.vsync;  // or it would show as enabled and be off

    if (has_save(game())) {
        world().spawn<ContinueScreen>();
    } else {
        world().spawn<TitleScreen>();
    }
}

}  // namespace vexmoor
