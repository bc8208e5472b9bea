/*
 * Lets the player take items off the floor. Pickup::step detects the key press and calls the
 * subclass's pick_up, which reports success only by raising the taken_ flag; the same step
 * function removes the item once that flag is set.
 */
#include "area/props/pickups.h"

#include "assets/sounds.h"
#include "assets/sprites/props.h"
#include "core/ini_files.h"
#include "core/keys.h"
#include "dialogue/textbox.h"
#include "items/items.h"
#include "overworld/player.h"

namespace vexmoor {

Pickup::Pickup(Sprite picture, NumberFlag taken) : taken_(taken) {
    sprite = picture;
    depth = -1;
}

void Pickup::step() {
    if (!done_ && flag(taken_) == 0 && player_reaches_for_it()) {
        pick_up();
        done_ = true;
    }
    // An item whose pick_up opens a text stays in the room until that text is closed.
    if (text_is_open(game())) return;
    if (!input().held(Key::enter) || !input().held(Key::z)) done_ = false;
    if (flag(taken_) != 0) destroy();
}

bool Pickup::player_reaches_for_it() const {
    if (!CheckPress_Enter(input())) return false;
    const auto* player = touching<IvrelMain>();
    return player != nullptr && player->move && !player->menu_is_open();
}

OverworldButterKnifeItem::OverworldButterKnifeItem()
    : Pickup(spr_OverworldButterKnifeItem, flag_butter_knife_taken) {}

void OverworldButterKnifeItem::pick_up() {
    game().dialogue.requireinventory = true;
    // On failure the flag stays 0, so the item can be tried again.
    if (!add_item(game(), butter_knife)) return;
    open_item_text(game(), text_found, butter_knife);
    ++flag(taken_);
}

OverworldDallowParallelSweater::OverworldDallowParallelSweater()
    : Pickup(spr_OverworldDallowParallelSweater, flag_sweater_taken) {}

void OverworldDallowParallelSweater::step() {
    Pickup::step();
    if (const auto* player = find_player(game())) {
        // Fully visible up to 22.5 away, half visible at 60 and gone from 97.5.
        image_alpha = std::clamp(1.3 - distance(position(), player->position()) / 75, 0.0, 1.0);
    }
}

void OverworldDallowParallelSweater::pick_up() {
    // With no room left, nothing happens, not even a sound.
    if (inventory_is_full(game().flag)) return;
    add_item(game(), other_sweater);
    ++flag(taken_);
    play(snd_VantorEffect);
    store_fun(game(), 0);
}

}  // namespace vexmoor
