/*
 * Adds the kinds of the screens around the game proper and ties four rooms to their set-up
 * routines.
 */
#include "app/wiring/wiring.h"
#include "core/main_handler.h"
#include "frontend/credits.h"
#include "frontend/intro.h"
#include "frontend/logo.h"
#include "frontend/notice.h"

namespace vexmoor {

void wire_frontend(const Wiring& wiring) {
    wiring.catalog
        .add_kinds<MainHandler, DisclaimerHandler, MenuLogo, IntroHandler, CreditsHandler>();
    wiring.set_up(rm_Disclaimer, set_up_start_room, screen_size);
    wiring.set_up(rm_Menu, set_up_menu_room, screen_size);
    // No view is passed, so the intro gets overworld_view, unlike its three neighbours.
    wiring.set_up(rm_Intro, set_up_intro_room);
    wiring.set_up(rm_Credits, set_up_credits_room, screen_size);
}

}  // namespace vexmoor
