/*
 * Shows the title picture with three timers started together: keys count from 5 steps on, the
 * prompt appears at 100, and at 400 rm_Intro follows unless a key has opened the title menu.
 */
#include "frontend/logo.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/title.h"
#include "core/keys.h"
#include "frontend/menu/menu_handler.h"
#include "overworld/overworld_handler.h"

namespace vexmoor {

void set_up_menu_room(Game& game) {
    overworld_purge(game, Purge::everything);
    game.temple.roomlightingfx = 1;
}

void MenuLogo::create() {
    sprite = spr_MenuLogo;
    play(snd_IntroNoise);
    accept_keys_.set(5);
    show_prompt_.set(100);
    give_up_.set(400);
}

void MenuLogo::step() {
    // A press before the first timer runs out is dropped, not kept.
    if (!allowskip_ || !CheckPress_Enter(input())) return;
    destroy();
    world().spawn<MenuHandler>();
}

void MenuLogo::draw(Canvas& canvas) {
    draw_self(canvas);
    if (!drawtext_) return;
    canvas.text(fnt_MiniMars, "[Press Z or Enter]", {320, 320},
                {.color = colors::grey, .halign = Align::centre});
}

}  // namespace vexmoor
