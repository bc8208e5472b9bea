#pragma once

// Items are known by their names. The inventory is eight slots of the flag table, kept packed.

#include <optional>
#include <string_view>

#include "core/game.h"

namespace vexmoor {

inline constexpr std::string_view broken_stick = "Broken Stick";
inline constexpr std::string_view butter_knife = "Butter Knife";
inline constexpr std::string_view broken_mirror = "Broken Mirror";
inline constexpr std::string_view bandage = "Bandage";
inline constexpr std::string_view grape_juice_box = "Grape Juice Box";
inline constexpr std::string_view healthy_leaf = "Healthy Leaf";
inline constexpr std::string_view spider_crossiant = "Spider Crossiant";
inline constexpr std::string_view ripped_tie = "Ripped Tie";
inline constexpr std::string_view other_sweater = "Other Sweater";

// The texts of the inventory table that belong to no one item.
inline constexpr Pointer text_thrown_away = 0;
inline constexpr Pointer text_equipped = -1;
inline constexpr Pointer text_inventory_full = -2;  // the main table has it too
inline constexpr Pointer text_found = -3;

enum class ItemKind { weapon, armor, food, dressing, sweater };

struct Item {
    std::string_view name;
    std::string_view short_name;
    ItemKind kind;
    std::optional<int> amount;  // the AT or DF bonus, or the HP healed; none changes nothing
    Pointer use_text;
    Pointer info_text;
};

const Item* item_named(std::string_view name);  // nothing for a name that is no item's

// For the battle's list. Any other name, the empty one included, stays as it is.
std::string_view shorten_item_text(std::string_view name);

int item_count(const Flags& flag);
inline bool inventory_is_full(const Flags& flag) { return item_count(flag) == inventory_slots; }

// Fills the first empty slot. With none, it opens the inventory-full text and gives false.
bool add_item(Game& game, std::string_view name);

// Empties a slot, and moves the later items up.
void inventory_list_fix(Flags& flag, int slot);

// Opens a text that names an item.
void open_item_text(Game& game, Pointer text, std::string_view name);

// Equips or consumes what is in a slot, healing `hp` (the map's or the battle's), and opens its
// text. Sounds are the caller's. Gives the item, or nothing if the slot holds none.
const Item* use_item(Game& game, int slot, double& hp);

}  // namespace vexmoor
