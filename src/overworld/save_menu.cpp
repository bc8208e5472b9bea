/*
 * Runs one visit to a save point, its state split between the shared savemenu flag and the menu's
 * own choice, saved time and closing frame. use_save_point opens the text, heals the player and
 * raises the flag. Once the text has closed, take_keys and draw begin to act, until close lowers
 * the flag and frees him. His begin-step and step both look for the confirm key, so the frame of
 * closing is kept to stop one press from doing both.
 */
#include "overworld/save_menu.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/interface.h"
#include "core/keys.h"
#include "core/saving.h"
#include "dialogue/textbox.h"
#include "overworld/save_point.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr int panel_frame = 5;

}  // namespace

void SaveMenu::use_save_point() {
    Game& game = player_.game();
    const bool asks = player_.move && CheckPress_Enter(game.input);
    if (!asks || text_is_open(game) || game.world.frame() == closed_in_frame_) return;
    const auto* point = game.world.find_if<SavePoint>(
        [&](const SavePoint& one) { return one.is_in_reach_of(player_); });
    if (point == nullptr) return;

    dialogexec(game, point->pointer);
    game.audio.play(snd_Heal);
    // The heal comes before any choice, so he keeps it even if he leaves by Return.
    game.flag[flag_hp] = game.flag[flag_maxhp] + game.flag[flag_maxhp_bonus];
    location_check(game);
    game.dialogue.savemenu = true;
}

void SaveMenu::take_keys() {
    if (!is_shown()) return;
    Game& game = player_.game();
    // Noted before a save can happen further down; GameContinueFadeOut draws its heart from these
    // entries.
    game.flag[flag_save_heart_x] = player_.x - game.world.view.x;
    game.flag[flag_save_heart_y] = player_.y - game.world.view.y;

    // After a save only leaving remains, so the choice stays where it is.
    if (game.input.pressed(Key::right) && !time_saved_) point_at(Choice::go_back);
    if (game.input.pressed(Key::left)) point_at(Choice::save);

    const bool confirms = CheckPress_Enter(game.input);
    // The choice still stands on Save after saving, so the saved time is tested too, or the next
    // confirm would save again.
    if (CheckPress_Back(game.input) || (confirms && (section_ == Choice::go_back || time_saved_))) {
        close();
    } else if (confirms) {
        save();
    }
}

void SaveMenu::draw(Canvas& canvas) {
    if (!is_shown()) return;
    player_.move = false;  // the closing text has freed him

    const Game& game = player_.game();
    const TextStyle style{.color = time_saved_ ? colors::yellow : colors::white,
                          .valign = Align::end};
    // The clock runs on until he saves, and then stays at the time of the save.
    const std::string progress = "LV " + number_text(game.flag[flag_lv]) + std::string(9, ' ') +
                                 time_saved_.value_or(play_time(game.flag));
    canvas.set_gui_size(overworld_view);
    canvas.sprite(spr_InGameMenu, panel_frame, {0, 0});
    canvas.text(fnt_Main, game.flag[flag_name], {77, 97}, style);
    canvas.text(fnt_Main, progress, {155, 97}, style);
    canvas.text(fnt_Main, game.overworld.location, {77, 115}, style);
    if (!time_saved_)
        canvas.sprite(spr_SmallHeart, 0, {section_ == Choice::save ? 77. : 175., 125});
    canvas.text(fnt_Main, "Save", {93, 137}, style);
    canvas.text(fnt_Main, "Return", {191, 137}, style);
}

bool SaveMenu::has_the_keys() const {
    return is_shown() || player_.game().world.frame() == closed_in_frame_;
}

bool SaveMenu::is_shown() const {
    return player_.game().dialogue.savemenu && !text_is_open(player_.game());
}

void SaveMenu::point_at(Choice choice) {
    if (choice != section_) player_.game().audio.play(snd_Squeak);
    section_ = choice;
}

void SaveMenu::save() {
    Game& game = player_.game();
    // If saving fails, the menu stays open with no time noted, so he can try again or leave.
    if (!save_game(game)) return;
    game.audio.play(snd_Saved);
    time_saved_ = play_time(game.flag);
    game.overworld.location = name_of(game.room());
    location_check(game);
}

void SaveMenu::close() {
    player_.game().dialogue.savemenu = false;
    player_.move = true;
    section_ = Choice::save;
    time_saved_.reset();
    closed_in_frame_ = player_.game().world.frame();
}

}  // namespace vexmoor
