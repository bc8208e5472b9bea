/*
 * Shows the key help with two buttons and leads on to the settings, the name entry or the
 * confirmation. The selected button is kept in the shared menu state, not in the screen, so it
 * outlives a visit to another screen.
 */
#include "frontend/menu/title_screen.h"

#include "core/keys.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/menu_style.h"
#include "frontend/menu/name_entry_screen.h"
#include "frontend/menu/settings_screen.h"

namespace vexmoor {

namespace {
constexpr Color silver{192, 192, 192};
constexpr std::u32string_view help =
    U" --- Instruction ---##[Z or ENTER] - Confirm#[X Or SHIFT] Cancel#"
    U"[C OR CTRL] - Menu (In-game)#[F4] - Fullscreen#[Hold ESC] - Quit#When HP is 0, you lose.";
}  // namespace

void TitleScreen::create() {
    // An earlier choice is kept. This has to run before step or draw, since option() dereferences
    // the optional without a check.
    if (!menu().title_option) menu().title_option = TitleOption::begin_game;
}

void TitleScreen::step() {
    if (const int way = pressed_across()) {
        option() = way > 0 ? TitleOption::settings : TitleOption::begin_game;
    }
    if (!CheckPress_Enter(input())) return;

    if (option() == TitleOption::settings) {
        change_to<SettingsScreen>();
    } else if (menu().namechosen && !menu().name.empty()) {
        change_to<ConfirmScreen>();
    } else {
        change_to<NameEntryScreen>();
    }
}

void TitleScreen::draw(Canvas& canvas) {
    draw_backdrop(canvas);
    draw_letters(game(), help, {menu_centre - 4, 100}, {.pitch = 14, .color = silver});
    draw_button(canvas, "Begin Game", {215, 380}, option() == TitleOption::begin_game);
    draw_button(canvas, "Settings", {425, 380}, option() == TitleOption::settings);
    draw_small_print(canvas, game().build.menu_info);
}

}  // namespace vexmoor
