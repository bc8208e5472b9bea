/*
 * Judges the entered name and asks whether it is to stand. The verdict is reached once, on
 * creation, and may replace the name, or restart or quit the game. Drawing decides whether "Yes"
 * is withheld, and step reads that before it moves the cursor there. Accepting passes the name on
 * to StartScreen at the size it has reached, while refusing picks the earlier screen from whether
 * a name was already fixed and a save exists.
 */
#include "frontend/menu/confirm_screen.h"

#include "core/keys.h"
#include "core/saving.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu/menu_style.h"
#include "frontend/menu/name_entry_screen.h"
#include "frontend/menu/start_screen.h"
#include "frontend/menu/title_screen.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr double message_top = 130;

Lettering message_lettering(Font font) {
    if (!font) return {};
    constexpr double scale = 1.75;
    return {
        .font = font, .pitch = font == fnt_Tallpin ? 20.0 : 15.0, .scale = scale, .shiver = scale};
}

}  // namespace

void ConfirmScreen::create() {
    verdict_ = name_select(game().script, menu().name, menu().namechosen, random().integer(0, 1));
    menu().name = verdict_.name;
    const auto breaks = static_cast<double>(std::ranges::count(verdict_.message, '#'));
    // Each '#' in the message starts another row and moves the name down by 30: with two, it
    // stands at 130 + 70 + 60 = 260.
    name_ = {shown_name(verdict_.name), message_top + 70 + menu_row_height * breaks};

    if (verdict_.action != NameAction::none) game().audio.stop_all();
    if (verdict_.action == NameAction::restart) world().restart();
    if (verdict_.action == NameAction::quit) world().quit();
}

void ConfirmScreen::step() {
    if (pressed_across() > 0 && !cancel_) on_yes_ = true;
    if (pressed_across() < 0) on_yes_ = false;
    if (!CheckPress_Enter(input())) return;
    if (on_yes_) {
        change_to<StartScreen>(name_);
    } else {
        go_back();
    }
}

void ConfirmScreen::go_back() {
    if (!menu().namechosen) {
        change_to<NameEntryScreen>(menu().name);
    } else if (has_save(game())) {
        change_to<ContinueScreen>();
    } else {
        change_to<TitleScreen>();
    }
}

void ConfirmScreen::draw(Canvas& canvas) {
    const bool insists = input().held(Key::alt) && input().held(Key::home);
    // Alt and Home held together bring back a "Yes" that the verdict withholds.
    cancel_ = verdict_.cancel && !insists;

    draw_backdrop(canvas);
    draw_letters(game(), decode_utf8(verdict_.message), {menu_centre, message_top},
                 message_lettering(verdict_.font));
    name_.draw(game());
    name_.grow({.brakes_at = 2, .limit = 5, .acceleration = 0.0005, .braking = 0.003});
    draw_button(canvas, "No", {190, 380}, !on_yes_);
    if (!cancel_) draw_button(canvas, "Yes", {450, 380}, on_yes_);
}

}  // namespace vexmoor
