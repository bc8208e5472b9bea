/*
 * Handles the item panel in two stages: the cursor picks a slot, then one of the actions use, info
 * and drop for it. begin_step sends input to the stage that action_ indicates, and a completed
 * action opens its text and closes the panel. The dialogue.inventory switch is up from creation,
 * so a text has to be opened before close(), which lowers the switch itself only when no text is
 * open.
 */
#include "items/inventory.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/interface.h"
#include "core/keys.h"
#include "dialogue/textbox.h"
#include "items/items.h"
#include "overworld/player.h"

namespace vexmoor {

void open_inventory(Game& game, int itempos) { game.world.spawn<InventoryHandler>({}, itempos); }

InventoryHandler::InventoryHandler(int itempos) : itempos_(itempos) { depth = -1e9; }

void InventoryHandler::begin_step() {
    if (action_) {
        if (!release_) choose_action();
    } else {
        choose_slot();
    }
    release_ = input().held(Key::enter) && input().held(Key::z);

    // A battle ends the whole menu, not just this panel. The player's menu is closed last because
    // close() has just sent it back to its list.
    if (world().any<BattleEntry>()) {
        close();
        if (auto* player = find_player(game())) player->menu.close();
    }
}

void InventoryHandler::choose_slot() {
    if (CheckPress_Back(input()) && !release_) {
        close();
        play(snd_Sel_Switch);
        return;
    }
    if (input().pressed(Key::up) && listing_ > 0) {
        --listing_;
        play(snd_Sel_Switch);
    }
    // The count serves as a limit because the slots are packed: with three items the cursor stops
    // at slot 2.
    if (input().pressed(Key::down) && listing_ + 1 < item_count(game().flag)) {
        ++listing_;
        play(snd_Sel_Switch);
    }
    if (CheckPress_Enter(input()) && !release_) {
        action_ = Action::use;
        play(snd_Select);
    }
}

void InventoryHandler::choose_action() {
    const auto move_to_action = [&](std::optional<Action> action) {
        action_ = action;
        play(snd_Sel_Switch);
    };
    if (CheckPress_Back(input())) {
        move_to_action(std::nullopt);
    } else if (input().pressed(Key::left) && action_ != Action::use) {
        // Moves one place along use, info, drop; the conditions above stop it at both ends.
        move_to_action(action_ == Action::drop ? Action::info : Action::use);
    } else if (input().pressed(Key::right) && action_ != Action::drop) {
        move_to_action(action_ == Action::use ? Action::info : Action::drop);
    } else if (CheckPress_Enter(input())) {
        if (action_ == Action::use) inventory_useitem();
        if (action_ == Action::info) inventory_getdesc();
        if (action_ == Action::drop) drop_item();
    }
}

void InventoryHandler::inventory_useitem() {
    use_item(game(), listing_, flag(flag_hp));
    play(snd_Select);
    close();
}

void InventoryHandler::inventory_getdesc() {
    const Item* item = item_named(flag(flag_item1 + listing_));
    // An empty slot or an unknown name leaves the panel open, still on the action row.
    if (item == nullptr) return;
    dialogexec(game(), item->info_text);
    play(snd_Select);
    close();
    play(snd_Sel_Switch);
}

void InventoryHandler::drop_item() {
    // The name has to be read before the list is fixed, since afterwards this slot holds the next
    // item or nothing.
    open_item_text(game(), text_thrown_away, flag(flag_item1 + listing_));
    inventory_list_fix(game().flag, listing_);
    play(snd_Select);
    close();
    play(snd_Sel_Switch);
}

void InventoryHandler::close() {
    // A text lowers the switch as it loads; without one it would misdirect the next sign read.
    if (!text_is_open(game())) game().dialogue.inventory = false;
    if (auto* player = find_player(game())) player->menu.back_to_list();
    destroy();
}

void InventoryHandler::draw_gui(Canvas& canvas) {
    constexpr std::array action_x{102.0, 144.0, 193.0};
    const Point shift{0, 1.0 * itempos_};
    // The action's number indexes action_x, so the enum must keep the order of the labels on
    // screen. Among the slots the heart sits 4 below the top of its line: slot 2 has its text at
    // 74 and the heart at 78, both before the shift.
    const Point heart = action_ ? Point{action_x.at(static_cast<int>(*action_)), 183}
                                : Point{102, 46.0 + 16 * listing_};
    canvas.set_gui_size(overworld_view);
    canvas.sprite(spr_SmallHeart, 0, heart + shift);
    for (int slot = 0; slot < inventory_slots; ++slot) {
        canvas.text(fnt_MainThin, flag(flag_item1 + slot), Point{115, 42.0 + 16 * slot} + shift);
    }
    canvas.text(fnt_MainThin, "USE       INFO       DROP", Point{115, 179} + shift);
}

}  // namespace vexmoor
