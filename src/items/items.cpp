/*
 * Holds the table of items and the operations on the inventory slots, which store only item names.
 * Using an item looks up its row by that name, then equips it by swapping or consumes it and
 * closes the gap, and last opens the row's text. Gaps must not remain, because other code takes
 * the item count as the end of the list.
 */
#include "items/items.h"

#include "dialogue/textbox.h"

namespace vexmoor {

namespace {

constexpr std::array<Item, 9> item_table{{
    {broken_stick, broken_stick, ItemKind::weapon, 0, text_equipped, 0.2},
    {butter_knife, "Knife", ItemKind::weapon, 4, text_equipped, 1},
    {broken_mirror, "Mirror", ItemKind::weapon, std::nullopt, text_equipped, 2},
    {bandage, bandage, ItemKind::dressing, 10, 0.6, 0.5},
    {grape_juice_box, "Juice", ItemKind::food, 20, 3.1, 3},
    {healthy_leaf, "Leaf", ItemKind::food, 10, 4.1, 4},
    {spider_crossiant, "Crossiant", ItemKind::food, 8, 7.1, 7},
    {ripped_tie, "Tie", ItemKind::armor, 2, text_equipped, 5},
    {other_sweater, "Sweater", ItemKind::sweater, std::nullopt, text_equipped, 6},
}};

void equip(Flags& flag, int slot, const Item& item, TextFlag worn, NumberFlag bonus) {
    // The item worn until now goes into the freed slot, so with something worn the list keeps its
    // length and needs no fixing.
    std::swap(flag[flag_item1 + slot], flag[worn]);
    // The bonus is replaced, not added to: the Butter Knife sets it to 4 whatever it was, while
    // the Broken Mirror leaves the former number standing.
    if (item.amount) flag[bonus] = *item.amount;
}

}  // namespace

const Item* item_named(std::string_view name) {
    // The match is exact, capitals included. The result points into the constant table, so it
    // stays valid when the slots change.
    const auto* found = std::ranges::find(item_table, name, &Item::name);
    return found == item_table.end() ? nullptr : found;
}

std::string_view shorten_item_text(std::string_view name) {
    const Item* item = item_named(name);
    return item == nullptr ? name : item->short_name;
}

int item_count(const Flags& flag) {
    int count = 0;
    for (int slot = 0; slot < inventory_slots; ++slot) {
        if (!flag[flag_item1 + slot].empty()) ++count;
    }
    return count;
}

bool add_item(Game& game, std::string_view name) {
    for (int slot = 0; slot < inventory_slots; ++slot) {
        std::string& held = game.flag[flag_item1 + slot];
        if (!held.empty()) continue;
        held = name;
        return true;
    }
    dialogexec(game, text_inventory_full);
    return false;
}

void inventory_list_fix(Flags& flag, int slot) {
    for (; slot + 1 < inventory_slots; ++slot) {
        flag[flag_item1 + slot] = flag[flag_item1 + (slot + 1)];
    }
    // The loop leaves the last slot as it was, so without this its item would appear twice. For
    // the last slot itself the loop does not run and this line does all the work.
    flag[flag_item8].clear();
}

void open_item_text(Game& game, Pointer text, std::string_view name) {
    dialogexec(game, text).item = name;
}

const Item* use_item(Game& game, int slot, double& hp) {
    Flags& flag = game.flag;
    const Item* item = item_named(flag[flag_item1 + slot]);
    if (item == nullptr) return nullptr;

    switch (item->kind) {
        case ItemKind::weapon: equip(flag, slot, *item, flag_weapon, flag_weapon_at); break;
        case ItemKind::armor: equip(flag, slot, *item, flag_armor, flag_armor_df); break;
        case ItemKind::food:
        case ItemKind::dressing:
            // Healing stops at the maximum: 15 HP with a Bandage's 10 and a maximum of 20 gives
            // 20. An item without an amount heals 0.
            hp = std::max(0.0, std::min(hp + item->amount.value_or(0), flag[flag_maxhp]));
            inventory_list_fix(flag, slot);
            break;
        case ItemKind::sweater:
            flag[flag_sweater_worn] = 1;
            inventory_list_fix(flag, slot);
            break;
    }
    // The link is optional, so it is tested before the call.
    if (item->name == grape_juice_box && game.links.start_screen_wave != nullptr) {
        game.links.start_screen_wave(game);
    }
    // The name comes from the table row, because by now the slot holds the item formerly worn or
    // the one that moved up.
    open_item_text(game, item->use_text, item->name);
    return item;
}

}  // namespace vexmoor
