/*
 * Presses the keys for a battle, one step a frame. With a menu open, step asks choose for a
 * command and a cell and makes the one key press that brings the cursor nearer. With the menu shut
 * it hits the timing bar, and sit_through_turn steers the heart: to a button on the board, away
 * from the bullets, or into them when giving up. The choice is made anew each frame, so a change
 * in health or in the enemy takes effect at once.
 */
#include "bot/fighter.h"

#include "battle/board_buttons.h"
#include "battle/bullet.h"
#include "battle/timing_bar.h"
#include "items/items.h"

namespace vexmoor {

namespace {

constexpr double low_hp = 9;
constexpr Pointer oglin_third_stare = 8;
constexpr Pointer ghost_cheered_up = 18;

std::optional<int> food_slot(const Flags& flag) {
    for (int slot = 0; slot < inventory_slots; ++slot) {
        const Item* item = item_named(flag[flag_item1 + slot]);
        if (item != nullptr && (item->kind == ItemKind::food || item->kind == ItemKind::dressing)) {
            return slot;
        }
    }
    return std::nullopt;
}

void steer_to(Pad& pad, Point from, Point to) {
    // A gap of 3 or less counts as none, or the heart would swing to and fro about its target.
    const auto beyond_a_step = [](double gap) { return std::abs(gap) > 3 ? gap : 0; };
    pad.steer({beyond_a_step(to.x - from.x), beyond_a_step(to.y - from.y)});
}

void move_cursor(Pad& pad, int from, int to) {
    // Cells lie four to a page, in two rows of two. Cell 5 is in column 5 / 4 * 2 + 5 % 2 = 3 and
    // row 5 % 4 / 2 = 0.
    const auto column = [](int cell) { return cell / 4 * 2 + cell % 2; };
    const auto row = [](int cell) { return cell % 4 / 2; };
    if (from == to) {
        pad.tap(Key::z);
    } else if (row(from) == 1 && column(from) != column(to)) {
        // Columns are changed along the top row, since a page that is not full may have nothing
        // below: from cell 2 to cell 5 it is up, then right three times.
        pad.tap(Key::up);
    } else if (column(from) != column(to)) {
        pad.tap(column(from) < column(to) ? Key::right : Key::left);
    } else {
        pad.tap(row(from) < row(to) ? Key::down : Key::up);
    }
}

Command command_of(CommandMenu::Level list) {
    using enum CommandMenu::Level;
    if (list == fight_targets) return Command::fight;
    if (list == items) return Command::item;
    return list == mercy ? Command::mercy : Command::act;
}

}  // namespace

int Fighter::kind_act(BattleSet set) const {
    if (set == BattleSet::oglin) return last_reply_ == oglin_third_stare ? 2 : 1;
    if (set == BattleSet::wispergale) return last_reply_ == ghost_cheered_up ? 2 : 1;
    return set == BattleSet::flittern || set == BattleSet::gelloop ? 2 : 1;
}

Fighter::Choice Fighter::choose(const BattleHandler& battle, const Plan& plan) const {
    const Game& game = battle.game();
    // The order matters. Giving up comes before all else, sparing goes ahead of healing, and at
    // low health fleeing goes ahead of food. With neither to be had, the fight goes on as usual.
    if (plan.gives_up) return {Command::act};
    if (!plan.fights && battle.enemy.spare) return {Command::mercy};
    if (battle.stats.hp <= low_hp) {
        if (battle.enemy.flee) return {Command::mercy, flee_cell};
        if (const auto slot = food_slot(game.flag)) return {Command::item, *slot};
    }
    if (plan.fights) return {Command::fight};
    return {Command::act, kind_act(game.battle.battleset)};
}

void Fighter::sit_through_turn(const BattleHandler& battle, const Plan& plan, Pad& pad) {
    const World& world = battle.game().world;
    const HeartMain* heart = battle.heart();
    const BoardButton* button = world.find<SpareButtonBB>();
    if (button == nullptr || plan.kills_flower) button = world.find<FightButtonBB>();

    const bool on_wrong_button = world.find_if<BoardButton>([&](const BoardButton& one) {
        return &one != button && one.is_touched();
    }) != nullptr;
    const bool on_button = button != nullptr && button->is_touched();
    // No confirm while another button is touched, even to move text on, since the press could
    // choose that button.
    if (!on_wrong_button && (on_button || text_is_open(battle.game()))) pad.tap(Key::z);
    if (heart == nullptr || !battle.turn.attackstart) return;

    if (button != nullptr) {
        steer_to(pad, heart->position(), button->bounds().centre());
    } else if (!plan.gives_up) {
        pad.steer(dodger_.way_out(battle, *heart));
    } else if (const auto* bullet = world.find<Bullet>()) {
        steer_to(pad, heart->position(), bullet->position());
    }
}

void Fighter::step(const BattleHandler& battle, const Plan& plan, Pad& pad) {
    using enum CommandMenu::Level;
    // Kept while the bubble is up, because kind_act needs it later, when the menu is open.
    if (battle.shows_bubble()) last_reply_ = battle.pointer;
    const CommandMenu& menu = battle.menu;
    if (menu.level() == shut) {
        const auto* bar = battle.game().world.find<HitboxBattleHandler>();
        // Pressed once, with the mark between 314 and 326, both ends excluded.
        if (bar != nullptr && !bar->pressed() && std::abs(bar->hitloc() - 320) < 6) pad.tap(Key::z);
        sit_through_turn(battle, plan, pad);
        return;
    }
    const Choice choice = choose(battle, plan);
    if (menu.level() == buttons) {
        pad.tap(menu.button() == choice.command ? Key::z : Key::right);
    } else if (command_of(menu.level()) != choice.command) {
        pad.tap(Key::x);
    } else {
        // The list of targets comes before the acts themselves, so the cell chosen applies only
        // from the second list on.
        move_cursor(pad, menu.cell(), menu.level() == act_targets ? 0 : choice.cell);
    }
}

}  // namespace vexmoor
