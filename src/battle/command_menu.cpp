/*
 * Turns key presses into the player's choice for the turn. level_ says which buttons or list are
 * open, and cell_ is the place in that list; entries builds the labels for the level, and moving,
 * drawing and choosing all rely on them. confirm shuts the menu and then opens a further list,
 * starts the timing bar, begins the enemy's turn or ends the battle. The handler opens the menu
 * again after the turn.
 */
#include "battle/command_menu.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "battle/battle_handler.h"
#include "battle/item_use.h"
#include "battle/timing_bar.h"
#include "core/keys.h"
#include "items/items.h"

namespace vexmoor {

namespace {

constexpr int cells_per_page = 4;

// Pages share the same four places: cell 3 is at 300, 304, and cell 5 lands where cell 1 does, at
// 300, 270.
Point cell_place(int cell) { return {60.0 + 240 * (cell % 2), 270.0 + 34 * (cell / 2 % 2)}; }

// Sideways, a row runs on into the other page.
std::optional<int> neighbour(int cell, Facing way) {
    const bool on_right = cell % 2 == 1;
    const bool in_lower_row = cell / 2 % 2 == 1;
    int next = cell;
    // Right from cell 1 gives 4, the upper left of the next page, and left from 4 gives 1 again.
    // Left from 0 gives -3, which the range check below drops.
    switch (way) {
        case Facing::left: next -= on_right ? 1 : 3; break;
        case Facing::right: next += on_right ? 3 : 1; break;
        case Facing::up: next -= in_lower_row ? 2 : 0; break;
        case Facing::down: next += in_lower_row ? 0 : 2; break;
    }
    if (next == cell || next < 0 || next >= inventory_slots) return std::nullopt;
    return next;
}

}  // namespace

// Only ITEM answers while the board is still growing back.
void CommandMenu::step() {
    const Input& input = battle_.game().input;
    if (level_ == Level::buttons) {
        step_buttons();
    } else if (level_ == Level::items || (shows_list() && battle_.board.settled())) {
        if (CheckPress_Back(input)) {
            go_back();
        } else if (!move_in_list() && CheckPress_Enter(input)) {
            confirm();
        }
    }
}

void CommandMenu::step_buttons() {
    Game& game = battle_.game();
    const bool settled = battle_.board.settled();
    // Left is three steps to the right, which avoids a negative remainder: from FIGHT, (0 + 3) % 4
    // is MERCY.
    for (const auto& [key, steps] : {std::pair(Key::left, command_count - 1), {Key::right, 1}}) {
        if (!settled || !game.input.pressed(key)) continue;
        button_ = static_cast<Command>((static_cast<int>(button_) + steps) % command_count);
        game.audio.play(snd_Squeak);
    }
    // ITEM opens only if the first slot holds something; the later slots are not asked.
    const bool can_open = button_ == Command::item ? !game.flag[flag_item1].empty() : settled;
    if (!can_open || !CheckPress_Enter(game.input)) return;
    // In the order of Command, whose value is the index.
    constexpr std::array lists{Level::fight_targets, Level::act_targets, Level::items,
                               Level::mercy};
    open_list(lists.at(static_cast<int>(button_)));
}

void CommandMenu::open_list(Level list) {
    level_ = list;
    cell_ = 0;
    battle_.game().audio.play(snd_Select);
    battle_.game().world.destroy_all<Textbox>();
}

// A turn that does not come from a choice here can find the menu open, with its text over the
// board. Both go, as if a list had been opened.
void CommandMenu::give_way() {
    if (level_ == Level::shut) return;
    shut();
    battle_.game().world.destroy_all<Textbox>();
}

void CommandMenu::go_back() {
    cell_ = 0;
    level_ = level_ == Level::acts ? Level::act_targets : Level::buttons;
    // The list removed the text box, so the text shown last is asked for again.
    if (level_ == Level::buttons) battle_.show_text(battle_.pointer, Skip::forbidden);
}

bool CommandMenu::move_in_list() {
    for (const Facing way : {Facing::right, Facing::left, Facing::down, Facing::up}) {
        if (!battle_.game().input.pressed(arrow_key(way))) continue;
        std::optional<int> next = neighbour(cell_, way);
        if (!next) continue;
        const Entries labels = entries();
        // A page turn that lands on an empty cell goes to the first cell of the new page. With
        // five items, right from cell 3 gives 6, which is empty, so the choice moves to 4.
        const bool turns_page = cell_ < cells_per_page && *next >= cells_per_page;
        if (turns_page && labels.at(*next).empty()) next = cells_per_page;
        // An empty cell is never chosen, so confirm can rely on the cell having a label.
        if (labels.at(*next).empty()) continue;
        cell_ = *next;
        battle_.game().audio.play(snd_Squeak);
        return true;
    }
    return false;
}

void CommandMenu::confirm() {
    const Level list = level_;
    // Shut before anything else, because begin_turn calls give_way, which destroys the text boxes
    // if it finds the menu open. A text asked for just before, such as the one for Check, would be
    // lost.
    shut();
    if (list == Level::act_targets) return open_list(Level::acts);
    if (list == Level::mercy) return confirm_mercy();

    battle_.game().audio.play(snd_Select);
    // No turn begins here: the menu stays shut while the timing bar runs.
    if (list == Level::fight_targets) battle_.game().world.spawn<HitboxBattleHandler>();
    if (list == Level::acts) confirm_act();
    if (list == Level::items) {
        inventory_useitem_battle(battle_, cell_);
        battle_.begin_turn(Action::item);
    }
}

void CommandMenu::confirm_act() {
    // The same order as in entries: Check in cell 0, then the enemy's own acts.
    constexpr std::array acts{Action::check, Action::act01, Action::act02, Action::act03};
    const Action action = acts.at(cell_);
    if (action == Action::check) battle_.show_text(battle_.enemy.checkdialog, Skip::allowed);
    battle_.begin_turn(action);
}

void CommandMenu::confirm_mercy() {
    // This cell has a label only if the enemy allows fleeing, so it can't be reached otherwise.
    if (cell_ == flee_cell) {
        battle_.flee();
    } else if (battle_.enemy.spare) {
        battle_.spare_enemy();
    } else {
        battle_.game().audio.play(snd_Squeak);
        // Asking for mercy too early costs the player the turn.
        battle_.begin_turn(Action::refused_spare);
    }
}

CommandMenu::Entries CommandMenu::entries() const {
    const Enemy& enemy = battle_.enemy;
    Entries labels;
    switch (level_) {
        case Level::fight_targets:
        case Level::act_targets: labels[0] = enemy.enemyname; break;
        case Level::acts:
            labels[0] = "Check";
            std::ranges::copy(enemy.acts, labels.begin() + 1);
            break;
        case Level::mercy:
            labels[0] = "Spare";
            if (enemy.flee) labels[flee_cell] = "Flee";
            break;
        case Level::items:
            for (int slot = 0; slot < inventory_slots; ++slot) {
                labels.at(slot) = shorten_item_text(battle_.game().flag[flag_item1 + slot]);
            }
            break;
        case Level::buttons:
        case Level::shut: break;
    }
    return labels;
}

void CommandMenu::draw_list(Canvas& canvas) const {
    if (!shows_list() || !canvas.rendering()) return;
    const Entries labels = entries();
    const bool offers_mercy =
        battle_.enemy.spare && level_ != Level::acts && level_ != Level::items;
    // The first cell of the current page: for cell 5 it is 5 - 1 = 4.
    const int first = cell_ - cell_ % cells_per_page;
    for (int cell = first; cell < first + cells_per_page; ++cell) {
        if (labels.at(cell).empty()) continue;
        canvas.text(
            fnt_MainDeterm, "   * " + labels.at(cell), cell_place(cell),
            {.color = offers_mercy && cell == 0 ? colors::yellow : colors::white, .scale = 2});
    }
}

std::optional<Point> CommandMenu::heart_place() const {
    if (level_ == Level::shut) return std::nullopt;
    return shows_list() ? cell_place(cell_) + Point{8, 17} : button_place(button_);
}

std::array<int, 6> CommandMenu::option() const {
    std::array<int, 6> choices{};
    choices.fill(-10);
    if (level_ == Level::buttons) choices[0] = static_cast<int>(button_);
    if (shows_list()) {
        // The level's number is the index, which fits since items, the last list, is 5. Flee is in
        // cell 2 and is given as 1.
        choices.at(static_cast<int>(level_)) = level_ == Level::mercy ? cell_ / flee_cell : cell_;
    }
    return choices;
}

}  // namespace vexmoor
