/*
 * Turns the state of the game into key presses, one frame at a time. play_until alternates
 * set_keys with a frame of the game until the goal holds. set_keys first lets watch drop what
 * belonged to a room that has been left, and then hands over to one handler by what is open: a
 * prompt, a battle, the shop, the player walking about, or else the title screens. The handlers
 * only fill the pad, which is applied once at the end.
 */
#include "bot/bot.h"

#include "dialogue/talk_menu.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/name_entry_screen.h"
#include "items/shop.h"
#include "items/shop_stock.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {

void Bot::watch() {
    // Entries are counted rather than rooms compared, so coming back into the same room also
    // resets the walker and the fighter.
    if (game_.world.rooms_entered() == rooms_entered_) return;
    rooms_entered_ = game_.world.rooms_entered();
    // finished() relies on this, since it is asked after the credits have been left.
    saw_credits_ |= game_.room() == rm_Credits;
    plan.visits.erase(game_.room());
    walker_.interrupt();
    fighter_ = {};
}

void Bot::set_keys() {
    watch();
    const World& world = game_.world;
    if (game_.prompt() != nullptr) {
        pad_.tap(Key::enter);
    } else if (const auto* battle = world.find<BattleHandler>()) {
        fighter_.step(*battle, plan, pad_);
    } else if (const auto* shop = world.find<ShopHandler>()) {
        go_shopping(*shop);
    } else if (const auto* player = find_player(game_)) {
        explore(*player);
    } else if (!pad_.play_queue()) {
        // Reached only when play_queue() has nothing to play, so a sequence is not queued again on
        // top of itself.
        work_title();
    }
    pad_.apply();
}

// Confirm is all that the notice, the logo, "Continue" and a game over ask for.
void Bot::work_title() {
    if (game_.world.any<NameEntryScreen>()) {
        pad_.queue("zvvvvvvvv>>z");
    } else if (game_.world.any<ConfirmScreen>()) {
        pad_.queue(">z");
    } else if (game_.room() != rm_Credits) {
        pad_.tap(Key::z);
    }
}

// It spends what it has on the first ware, which is food.
void Bot::go_shopping(const ShopHandler& shop) {
    constexpr int exit_row = 3;
    const ShopSection section = game_.shop.shop_section;
    const bool buys =
        game_.flag[flag_gold] >= shop_wares[0].price && !inventory_is_full(game_.flag);
    if (section == ShopSection::talking) {
        pad_.tap(Key::z);
    } else if (section == ShopSection::main_menu) {
        // Judged afresh each frame, so once the gold runs out or the bag is full the goal changes
        // from row 0 to row 3, and down is tapped until option() says so.
        pad_.tap(shop.option() == (buys ? 0 : exit_row) ? Key::z : Key::down);
    } else {
        pad_.tap(section == ShopSection::wares && buys && shop.option() == 0 ? Key::z : Key::x);
    }
}

void Bot::explore(const IvrelMain& player) {
    if (game_.world.any<MultiDialogBox>()) {
        // Cancel leaves the topics, but only confirm gets through an answer.
        pad_.tap(game_.world.frame() % 16 == 0 ? Key::z : Key::x);
    } else if (text_is_open(game_)) {
        pad_.tap(Key::z);
    } else if (game_.dialogue.savemenu) {
        // From now on the errands pass this save point by, unless the player is hurt.
        plan.saved_in.insert(game_.room());
        pad_.tap(Key::z);
    } else if (player.menu_is_open()) {
        pad_.tap(Key::x);
    } else if (player.move && !game_.overworld.cutscene) {
        walker_.step(player, plan, pad_);
        return;
    }
    // Every branch but walking, which returns above, ends up here.
    walker_.interrupt();
}

void Bot::play_until(const std::function<bool()>& done, long limit) {
    // The goal is asked about before the limit, so one reached on the last frame still counts: a
    // limit of 2 allows two frames and three questions.
    for (; !done(); --limit) {
        if (limit == 0 || game_.world.ended()) throw FatalError("stuck " + whereabouts(game_));
        set_keys();
        game_.run_frame();
    }
}

std::string whereabouts(const Game& game) {
    std::string text = "in " + game.world.room_name();
    if (const auto* player = find_player(game)) {
        text += " at " + number_text(player->x) + "," + number_text(player->y) + ", timer " +
                std::to_string(player->timer);
        if (!player->move) text += ", frozen";
    }
    if (game.overworld.cutscene) text += ", in a scene";
    if (game.room() == rm_Battle) text += ", set " + std::to_string(int(game.battle.battleset));
    if (const auto* box = game.world.find<Textbox>()) {
        text += ", text " + number_text(box->pointer.value());
    }
    for (const NumberFlag entry :
         {flag_flower_intro, flag_flower_alive, flag_gate, flag_ruins02_plates, flag_ruins02_step,
          flag_infirmary_step, flag_ruins06_5_step, flag_tree_step, flag_ghost_step}) {
        text += " [" + std::to_string(entry.index) + "]=" + number_text(game.flag[entry]);
    }
    return text;
}

}  // namespace vexmoor
