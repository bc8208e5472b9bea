/*
 * Loads the save and offers to continue it, reset it or open the settings; if loading fails, the
 * title screen takes over. Choosing to continue turns step into a sequence: the screen fades out,
 * a separate heart flies to the saved position, and the saved room is entered once that heart has
 * landed and rested. The flying heart starts at the first entry's place, so it seems to be the
 * cursor itself that leaves.
 */
#include "frontend/menu/continue_screen.h"

#include "assets/sounds.h"
#include "assets/sprites/figures.h"
#include "assets/sprites/interface.h"
#include "assets/sprites/title.h"
#include "core/keys.h"
#include "core/music.h"
#include "core/saving.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/menu_style.h"
#include "frontend/menu/name_entry_screen.h"
#include "frontend/menu/settings_screen.h"
#include "frontend/menu/title_screen.h"
#include "overworld/resume_fades.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr Point first_heart{145, 202};
constexpr double entry_pitch = 46;
// In the order of ContinueScreen::Entry, whose values are compared with the index of each row.
constexpr std::array entry_labels{"Continue", "Reset", "Settings"};
constexpr Color band{22, 58, 74};

void draw_doubled(Canvas& canvas, Sprite sprite, Point at, double alpha = 1,
                  Color color = colors::white) {
    canvas.sprite(sprite, 0, at, {.alpha = alpha, .xscale = 2, .yscale = 2, .color = color});
}

}  // namespace

void ContinueScreen::create() {
    if (!load_game(game())) {
        change_to<TitleScreen>();
        return;
    }
    location_check(game());
    game().overworld.gamestart = false;
}

void ContinueScreen::step() {
    if (game_started_) {
        leave_for_saved_room();
        return;
    }
    const int entry = static_cast<int>(button_) + pressed_down();
    button_ = static_cast<Entry>(std::clamp(entry, 0, static_cast<int>(Entry::settings)));
    if (CheckPress_Enter(input())) choose();
}

void ContinueScreen::choose() {
    if (button_ == Entry::resume) {
        game_started_ = true;
        forget_music(game());
    } else if (button_ == Entry::settings) {
        change_to<SettingsScreen>();
    } else if (menu().name.empty()) {
        change_to<NameEntryScreen>();
    } else {
        change_to<ConfirmScreen>();
    }
}

void ContinueScreen::leave_for_saved_room() {
    fade_effect_ = approach(fade_effect_, 0, 0.1);
    if (fade_effect_ > 0) return;
    const auto* flight = world().find<GameStartEffect>();
    // The first step after the fade finds no flight and spawns one; later steps find it and wait
    // for it to be over.
    if (flight == nullptr) {
        world().spawn<GameStartEffect>(first_heart);
    } else if (flight->is_over()) {
        game().go_to(room_numbered(flag(flag_room)).value());
        world().spawn<GameContinueFadeOut>();
    }
}

void ContinueScreen::draw(Canvas& canvas) {
    // The cursor's heart is drawn at full strength all through the fade, so without this return it
    // would stay beside its entry while the other one flies.
    if (fade_effect_ == 0) return;
    canvas.sprite(spr_MenuBackground, 0, {}, {.alpha = fade_effect_});
    if (flag(flag_flower_alive) == 1) {
        constexpr Point islet{320, 362};
        draw_doubled(canvas, spr_SpriggMainOverworld, islet);
        // The figure darkens instead of turning transparent: the black copy gains what the fade
        // loses, so at 0.3 it covers the figure with 0.7.
        draw_doubled(canvas, spr_SpriggMainOverworld, islet, 1 - fade_effect_, colors::black);
    }
    draw_save(canvas);
    draw_entries(canvas);
    draw_small_print(canvas, game().build.menu_info, fade_effect_);
}

void ContinueScreen::draw_save(Canvas& canvas) const {
    const std::string progress =
        "LV " + number_text(flag(flag_lv)) + std::string(16, ' ') + play_time(game().flag);
    const TextStyle style{.alpha = fade_effect_, .halign = Align::centre};
    canvas.text(fnt_MainBig, encode_utf8(shown_name(flag(flag_name))), {menu_centre, 84}, style);
    canvas.text(fnt_MainBig, progress, {menu_centre, 118}, style);
    canvas.text(fnt_MainBig, game().overworld.location, {menu_centre, 150}, style);
}

void ContinueScreen::draw_entries(Canvas& canvas) const {
    for (int entry = 0; entry < std::ssize(entry_labels); ++entry) {
        const bool selected = entry == static_cast<int>(button_);
        const Point heart = first_heart + Point{0, entry_pitch * entry};
        // For the last entry, 2, the heart is at 202 + 92 = 294 and the band runs from 285 to 320,
        // which leaves a gap between bands.
        canvas.rectangle({140, heart.y - 9}, {499, heart.y + 26}, band,
                         fade_effect_ * (selected ? 1 : 0.3));
        canvas.text(
            fnt_MainBig, entry_labels.at(entry), {menu_centre, heart.y - 6},
            {.color = menu_theme(selected), .alpha = fade_effect_, .halign = Align::centre});
        if (selected) draw_doubled(canvas, spr_SmallHeart, heart);
    }
}

void GameStartEffect::create() {
    // Doubled like the sprite's scale, then shifted: a saved heart at 100, 60 gives a target of
    // 190, 102.
    target_ = {2 * flag(flag_save_heart_x) - 10, 2 * flag(flag_save_heart_y) - 18};
    play(snd_BattleStart);
}

void GameStartEffect::draw_end(Canvas& canvas) {
    draw_doubled(canvas, spr_SmallHeart, position());
    if (landed_) return;
    constexpr double movspeed = 12;
    // The flight slows as it nears: at 200 pixels the speed is 12 + 5 = 17, and at 10 it is held
    // to 10, which ends on the target.
    const double remaining = distance(position(), target_);
    if (remaining >= 6) {
        // Never past the target, or it could swing to and fro about it for ever.
        move_towards(target_, std::min(movspeed + remaining / 40, remaining));
        return;
    }
    move_to(target_);
    // The speed from the last move_towards would otherwise carry the heart on past its target.
    motion = {};
    landed_ = true;
    rest_.set(5);
}

}  // namespace vexmoor
