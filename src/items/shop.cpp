/*
 * Runs the shop screen as a set of sections, with each step handling the keys of the current one.
 * The section lives in the game's shop state, while the cursor and the open question belong to the
 * handler. A talk remembers the list it came from, waits for its text to close and returns there;
 * after the farewell it fades out and changes room instead. The player and camera sleep from
 * create until room_end wakes them, and a persistent object spawned there carries the fade into
 * the room outside.
 */
#include "items/shop.h"

#include "assets/sounds.h"
#include "assets/sprites/shop.h"
#include "core/keys.h"
#include "items/shop_stock.h"
#include "overworld/camera.h"

namespace vexmoor {

namespace {

constexpr Pointer text_welcome = 1;
constexpr Pointer text_thanks_and_goodbye = 2;
constexpr Pointer text_goodbye = 2.5;
constexpr Pointer text_no_selling = 3;
constexpr Pointer text_still_no_selling = 3.5;
constexpr Pointer text_buy_prompt = 4;
constexpr Pointer text_declined = 5;
constexpr Pointer text_bought = 6;
constexpr Pointer text_short_of_gold = 7;
constexpr Pointer text_no_room = 12;
constexpr Pointer text_topic_prompt = 13;

// The order must match the labels in draw_main_menu, because the cursor's row is cast straight to
// this type.
enum class MainRow { buy, sell, talk, exit };

constexpr Point keeper_place{146, 106};
constexpr double fade_step = 0.11;
constexpr double step_off_the_door = 20;

}  // namespace

Shop_SpiderSprite::Shop_SpiderSprite() {
    sprite = spr_Shop_SpiderSprite;
    depth = -1;
    welcome();
}

void ShopHandler::create() {
    // The swap that led here finds no player to free, so he stays frozen until the fade outside.
    if (auto* player = world().find<Avatar>()) {
        player_ = *player;
        player->deactivate();
    }
    if (auto* camera = world().find<Camera>()) {
        camera_ = *camera;
        camera->deactivate();
    }
    // Cleared on entry, so the farewell thanks the player only for something bought on this visit.
    game().shop.item_latestpurchase.clear();
    keeper_ = world().spawn<Shop_SpiderSprite>(keeper_place);
    enter(ShopSection::main_menu);
}

void ShopHandler::step() {
    // Beside a list, the keeper's line stays until the shop replaces it.
    if (auto* box = world().find<Textbox>()) box->unclosable = section() != ShopSection::talking;
    switch (section()) {
        case ShopSection::main_menu: run_main_menu(); break;
        // While the question is open it takes the keys, which keeps the cursor on the ware being
        // bought.
        case ShopSection::wares: buy_menu_ ? run_buy_menu() : run_ware_list(); break;
        case ShopSection::topics: run_topic_list(); break;
        case ShopSection::talking:
            if (!text_is_open(game())) after_talk();
            break;
    }
    slide_ware_panel();
}

void ShopHandler::room_end() {
    player_.activate();
    camera_.activate();
    if (auto* player = player_.get()) player->y += step_off_the_door;
    world().spawn<ShopExitFadeHandler>();
}

void ShopHandler::move_cursor(int rows) {
    // Adding rows before taking the remainder keeps the result from going negative: up from row 0
    // of 4 gives (0 + 4 - 1) % 4 = 3.
    if (input().pressed(Key::up)) option_ = (option_ + rows - 1) % rows;
    if (input().pressed(Key::down)) option_ = (option_ + 1) % rows;
}

// Leaves the cursor alone, so coming back from a talk or a cancelled purchase finds it on the same
// row.
void ShopHandler::show(ShopSection list, Skip skip) {
    section() = list;
    Pointer prompt = text_welcome;
    if (list == ShopSection::wares) prompt = text_buy_prompt;
    if (list == ShopSection::topics) prompt = text_topic_prompt;
    dialogexec(game(), prompt, skip);
}

void ShopHandler::enter(ShopSection list, Skip skip) {
    // Rows don't carry over between lists: leaving the wares by row 4 would otherwise put the
    // cursor past the main menu's last row, 3.
    option_ = 0;
    show(list, skip);
}

void ShopHandler::talk(Pointer text) {
    // Must be saved before the next line overwrites it, since after_talk returns to this section.
    prev_sec_ = section();
    section() = ShopSection::talking;
    dialogexec(game(), text);
}

void ShopHandler::run_main_menu() {
    move_cursor(main_rows);
    if (!CheckPress_Enter(input())) return;
    switch (static_cast<MainRow>(option_)) {
        case MainRow::buy: enter(ShopSection::wares, Skip::forbidden); break;
        case MainRow::sell:
            talk(tried_selling_ ? text_still_no_selling : text_no_selling);
            tried_selling_ = true;
            break;
        case MainRow::talk: enter(ShopSection::topics, Skip::forbidden); break;
        case MainRow::exit:
            talk(game().shop.item_latestpurchase.empty() ? text_goodbye : text_thanks_and_goodbye);
            exitshop_ = true;
            // From this frame on lip_sync leaves the image alone, so the goodbye's portraits can't
            // lower the hat.
            if (auto* keeper = keeper_.get()) keeper->raise_hat();
            break;
    }
}

void ShopHandler::run_ware_list() {
    move_cursor(exit_row + 1);
    const bool confirmed = CheckPress_Enter(input());
    if (confirmed && option_ != exit_row) {
        // The keeper's prompt goes while the question is up. Backing out shows it again, and an
        // answer puts his reply there.
        world().destroy_all<Textbox>();
        buy_menu_ = true;
    } else if (confirmed || CheckPress_Back(input())) {
        enter(ShopSection::main_menu);
    }
}

void ShopHandler::run_buy_menu() {
    if (input().pressed(Key::up)) declining_ = false;
    if (input().pressed(Key::down)) declining_ = true;
    if (CheckPress_Back(input())) {
        buy_menu_ = false;
        show(ShopSection::wares);
    } else if (CheckPress_Enter(input())) {
        // The section stays on the wares, so the list takes keys again while the reply is still
        // showing.
        dialogexec(game(), declining_ ? text_declined : buy());
        buy_menu_ = false;
        declining_ = false;
    }
}

// Gives what the keeper has to say about it.
Pointer ShopHandler::buy() {
    const Ware& ware = shop_wares.at(option_);
    // Both refusals come before anything changes, so a failed purchase costs nothing and doesn't
    // affect the farewell. Exact money is enough: 10G buys a ware at 10G and leaves 0.
    if (flag(flag_gold) < ware.price) return text_short_of_gold;
    if (inventory_is_full(game().flag)) return text_no_room;
    play(snd_ShopBuy);
    flag(flag_gold) -= ware.price;
    if (ware.name != spider_donation) add_item(game(), ware.name);
    game().shop.item_latestpurchase = ware.name;
    return text_bought;
}

// It starts slowly, and gathers speed over its first 16 pixels.
void ShopHandler::slide_ware_panel() {
    constexpr double shop_buymenu_ylimit = 86;
    constexpr double shop_buymenu_openspeed = 6;
    constexpr double closing_speed = 12;
    double& rise = shop_buymenu_y_;
    if (section() != ShopSection::wares) {
        rise = 0;
    } else if (option_ == exit_row) {
        rise = approach(rise, 0, closing_speed);
    } else {
        // The speed is 1 at rise 0, 1.6 at rise 1 and 10.6 from rise 16 on. Without the + 1 the
        // panel would never leave 0.
        const double speed = shop_buymenu_openspeed * std::min(rise, 16.0) / 10 + 1;
        rise = approach(rise, shop_buymenu_ylimit, speed);
    }
}

void ShopHandler::run_topic_list() {
    move_cursor(exit_row + 1);
    const bool confirmed = CheckPress_Enter(input());
    if (CheckPress_Back(input()) || (confirmed && option_ == exit_row)) {
        enter(ShopSection::main_menu);
    } else if (confirmed) {
        const auto titles = shop_topics.at(option_);
        ShopState::Topic& topic = game().shop.shop_dialog.at(option_);
        talk(titles[topic.count].answer);
        // With two titles, the first question moves count from 0 to 1. The second finds 1 + 1 ==
        // 2, marks the topic finished and leaves count at 1, so the last title can be asked again
        // and the index stays in range.
        topic.finished = topic.count + 1 == std::ssize(titles);
        if (!topic.finished) ++topic.count;
    }
}

void ShopHandler::after_talk() {
    if (exitshop_) {
        // Runs only once the farewell text has closed, and takes about ten steps to reach 1.
        exit_fade_ += fade_step;
        if (at_least(exit_fade_, 1)) game().go_to(game().shop.previous_room);
        return;
    }
    if (auto* keeper = keeper_.get()) keeper->welcome();
    show(prev_sec_);
}

ShopExitFadeHandler::ShopExitFadeHandler() {
    // It is spawned as the shop's room ends, and has to outlive that room to fade in the next.
    persistent = true;
    depth = -1e13;
}

void ShopExitFadeHandler::step() {
    // Comes before the release below, so that on the last step the player ends up free.
    freeze_player(game());
    fade_ -= fade_step;
    if (!at_most(fade_, 0)) return;
    destroy();
    if (auto* player = world().find<Avatar>()) {
        player->move = true;
        player->dir = Facing::down;
    }
}

}  // namespace vexmoor
