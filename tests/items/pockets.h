/*
 * Sets and reads the player's item slots as lists of names, and sends several key presses in a
 * row.
 */
#pragma once

#include <string>
#include <vector>

#include "harness/play.h"

namespace vexmoor {

using Pockets = std::vector<std::string>;

inline void carry(const Play& play, Pockets items) {
    // Pads a short list with empty names, which clears the slots left over from before; a longer
    // one is cut off.
    items.resize(inventory_slots);
    for (int slot = 0; slot < inventory_slots; ++slot) play.flag(flag_item1 + slot) = items[slot];
}

// The slots up to the last filled one, so that a gap shows.
inline Pockets carried(const Play& play) {
    Pockets items;
    for (int slot = 0; slot < inventory_slots; ++slot)
        items.push_back(play.flag(flag_item1 + slot));
    while (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

inline Pockets full_pockets() { return Pockets(inventory_slots, "Bandage"); }

inline void press(Play& play, std::initializer_list<Key> keys) {
    for (const Key key : keys) play.press(key);
}

}  // namespace vexmoor
