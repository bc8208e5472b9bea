/*
 * Runs the map menu and draws it from the state the keys leave behind. Each call to handle_keys
 * goes in a fixed order: open, back out, choose, move the cursor, then give way to a room swap or
 * hold the player. The ITEM panel is handed to the inventory, so Back does nothing here while it
 * is open; the section changes when back_to_list or close is called.
 */
#include "overworld/ingame_menu.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/interface.h"
#include "core/keys.h"
#include "core/levels.h"
#include "dialogue/textbox.h"
#include "overworld/room_swap.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

constexpr double row_height = 16;
constexpr int kills_worth_showing = 20;

// The panel shows what the levels have added to AT and DF.
struct Stats {
    int att;
    int def;
    double next;
};

// Level 1 is the zero point, so both bonuses read 0 there. NEXT is what remains to the threshold:
// 30 with 10 EXP gives 20, and a level without a threshold gives 0.
Stats ingame_menu_stats(const Flags& flag) {
    constexpr Level first = level_for(1);
    const Level level = level_for(flag[flag_lv]);
    return {level.att - first.att, level.def - first.def,
            level.exp_to_next ? *level.exp_to_next - flag[flag_exp] : 0};
}

}  // namespace

void InGameMenu::handle_keys() {
    const Input& input = game().input;
    if (asked_to_open()) {
        open_ = true;
        // Stops the walking animation on its first image, as he is about to be held in place.
        player_.image_index = 0;
        player_.image_speed = 0;
        game().audio.play(snd_Squeak);
    }
    if (open_ && CheckPress_Back(input)) {
        // This test must come before the next one. From STAT, Back only returns to the list; in
        // the other order the same press would go on to close the menu.
        if (section_ == Section::list) close();
        if (section_ != Section::item) back_to_list();
    }
    if (open_ && section_ == Section::list && CheckPress_Enter(input)) open_selected();
    // The section is tested again because Enter may just have opened a panel, and the cursor must
    // then stay put.
    if (open_ && section_ == Section::list) {
        if (input.pressed(Key::down)) move_cursor(1);
        if (input.pressed(Key::up)) move_cursor(-1);
    }
    // Uses reset and not close, which would free the player in the middle of the swap.
    if (room_is_swapping(game())) reset();
    if (open_) player_.move = false;
}

bool InGameMenu::asked_to_open() const {
    const bool pressed = game().input.pressed(Key::c) || game().input.pressed(Key::control);
    // Needing a player who can move keeps the menu shut whenever something else is holding him.
    return pressed && !open_ && player_.move && !game().dialogue.savemenu &&
           !room_is_swapping(game());
}

void InGameMenu::open_selected() {
    // Follows the order of the rows drawn in draw_list. Row 2 can be reached only when move_cursor
    // finds a cell.
    const Section chosen = std::array{Section::item, Section::stat, Section::cell}.at(selected_);
    if (chosen == Section::item && !has_items()) return;
    section_ = chosen;
    game().audio.play(snd_Select);
    if (chosen == Section::item) game().links.open_inventory(game(), itempos());
}

void InGameMenu::move_cursor(int rows) {
    const int row = selected_ + rows;
    // The cursor stops at the ends instead of wrapping, and makes no sound there. Without a cell
    // the last row is 1.
    if (row < 0 || row > (has_cell() ? 2 : 1)) return;
    selected_ = row;
    game().audio.play(snd_Squeak);
}

void InGameMenu::close() {
    reset();
    player_.move = true;
}

void InGameMenu::reset() {
    open_ = false;
    section_ = Section::list;
    selected_ = 0;
}

bool InGameMenu::has_items() const {
    // Looks through every slot, so an item counts even if the slots before it are empty.
    for (int slot = 0; slot < inventory_slots; ++slot) {
        if (!game().flag[flag_item1 + slot].empty()) return true;
    }
    return false;
}

// The status box goes to the player's half, leaving the other to the texts about items.
bool InGameMenu::at_bottom() const { return side_away_from_player(game()) == BoxSide::top; }

void InGameMenu::draw(Canvas& canvas, const std::string& name) const {
    if (!open_) return;
    canvas.set_gui_size(overworld_view);
    canvas.sprite(spr_InGameMenu, at_bottom() ? 4 : 0, {16, 26});
    draw_status(canvas, name);
    draw_list(canvas);
    // The panel moves with the status box: its top is at 26, or at 26 + 9 = 35 when the box is at
    // the bottom.
    if (section_ == Section::item) canvas.sprite(spr_InGameMenu, 1, {90, 26.0 + itempos()});
    if (section_ == Section::stat) draw_stat_panel(canvas, name);
    if (section_ == Section::cell) canvas.sprite(spr_InGameMenu, 3, {90, 26.0 + cellpos()});
}

void InGameMenu::draw_status(Canvas& canvas, const std::string& name) const {
    const Flags& flag = game().flag;
    canvas.text(fnt_Main, name, {23, at_bottom() ? 166.0 : 32.0});
    Point at{24, at_bottom() ? 186.0 : 50.0};
    for (const std::string& row :
         {"LV " + number_text(flag[flag_lv]),
          "HP " + number_text(flag[flag_hp]) + "/" + number_text(flag[flag_maxhp]),
          "G  " + number_text(flag[flag_gold])}) {
        canvas.text(fnt_MiniMars, row, at, {.scale = 0.45});
        at.y += 8;
    }
}

void InGameMenu::draw_list(Canvas& canvas) const {
    canvas.text(fnt_Main, "ITEM", {42, 96}, {.color = has_items() ? colors::white : colors::grey});
    canvas.text(fnt_Main, has_cell() ? "STAT\nCELL" : "STAT", {42, 96 + row_height});
    // The heart shows only while the list has the keys, so it goes when a panel or a text opens.
    if (section_ == Section::list && !text_is_open(game())) {
        canvas.sprite(spr_SmallHeart, 0, {28, 100 + row_height * selected_});
    }
}

void InGameMenu::draw_stat_panel(Canvas& canvas, const std::string& name) const {
    const Flags& flag = game().flag;
    const Stats stats = ingame_menu_stats(flag);
    const auto number = [&](NumberFlag entry) { return number_text(flag[entry]); };
    const auto write = [&](Point origin, int line, const std::string& text) {
        canvas.text(fnt_Main, text, origin + Point{0, row_height * (line - 1)});
    };
    constexpr Point left{109, 40};
    constexpr Point right{184, 40};

    canvas.sprite(spr_InGameMenu, 2, {94, 26});
    write(left, 1, '"' + name + '"');
    write(left, 3, "LV  " + number(flag_lv));
    write(left, 4, "HP  " + number(flag_hp) + " / " + number(flag_maxhp));
    write(left, 6, "AT  " + number_text(stats.att) + " (" + number(flag_weapon_at) + ")");
    write(left, 7, "DF  " + number_text(stats.def) + " (" + number(flag_armor_df) + ")");
    write(left, 9, "WEAPON: " + flag[flag_weapon]);
    write(left, 10, "ARMOR: " + flag[flag_armor]);
    write(right, 6, "EXP: " + number(flag_exp));
    write(right, 7, "NEXT: " + number_text(stats.next));
    write({109, 45}, 11, "GOLD: " + number(flag_gold));
    if (flag[flag_kills] >= kills_worth_showing)
        write({194, 45}, 11, "KILLS: " + number(flag_kills));
}

}  // namespace vexmoor
