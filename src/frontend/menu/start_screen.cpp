/*
 * Bridges the menu and the first room: create silences the music, starts a sound and stores the
 * name, and step holds the room change until that sound has stopped. Meanwhile each draw lays
 * white over the backdrop and the growing name on top of the white, so the name stays visible.
 */
#include "frontend/menu/start_screen.h"

#include "assets/sounds.h"
#include "core/ini_files.h"
#include "core/music.h"
#include "frontend/menu/menu_style.h"

namespace vexmoor {

void StartScreen::create() {
    forget_music(game());
    play(snd_EnterGame);
    store_name(game(), menu().name);
    name_.release_brake();
}

void StartScreen::step() {
    if (game().audio.is_playing(snd_EnterGame)) return;
    game().overworld.gamestart = true;
    game().go_to(rm_RuinsIntro);
}

void StartScreen::draw(Canvas& canvas) {
    draw_backdrop(canvas);
    canvas.cover(colors::white, varalpha_);
    varalpha_ = approach(varalpha_, 1, 0.0065);
    name_.draw(game());
    name_.grow({.brakes_at = 3, .limit = 4, .acceleration = 0.00025, .braking = 0.0015});
}

}  // namespace vexmoor
