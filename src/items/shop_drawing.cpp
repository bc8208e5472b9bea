/*
 * Draws the shop from the state that the last step left, without changing it. The background goes
 * in the ordinary pass; the panel, border, purse and current list follow in the end pass, where
 * later calls cover earlier ones. Texts and hearts take their places from shared columns, so a
 * heart stays level with its row.
 */
#include "assets/fonts.h"
#include "assets/sprites/interface.h"
#include "assets/sprites/shop.h"
#include "items/shop.h"
#include "items/shop_stock.h"
#include "platform/text.h"

namespace vexmoor {

namespace {

// Brings on full black before the counter gets to 1: at the seventh step of 0.11 the product is
// 1.4 * 0.77, about 1.08, so the room changes behind a dark screen.
constexpr double fade_gain = 1.4;

// Rows of choices, one under the other.
struct Column {
    Point first;
    double pitch = 20;

    // Row 4 of the list column, its Exit, lies at y = 133 + 20 * 4 = 213.
    Point row(int index) const { return first + Point{0, pitch * index}; }
    void draw_heart(Canvas& canvas, int index) const {
        canvas.sprite(spr_SmallHeart, 0, row(index) + Point{-15, 4});
    }
};
constexpr Column list_column{{30, 133}};
constexpr Column side_column{{245, 133}};
constexpr Column answer_column{{245, 172}, 18};

}  // namespace

void ShopHandler::draw(Canvas& canvas) { canvas.sprite(spr_ShopBackground, 0, {}); }

void ShopHandler::draw_end(Canvas& canvas) {
    const bool talking = section() == ShopSection::talking;
    // Drawn before the border, which therefore hides the part of the panel that they share.
    if (section() == ShopSection::wares) draw_ware_panel(canvas);
    canvas.sprite(spr_Shop_BottomBorder, talking ? 1 : 0, {});
    if (!talking) draw_purse(canvas);
    if (section() == ShopSection::main_menu) draw_main_menu(canvas);
    if (section() == ShopSection::wares) draw_ware_list(canvas);
    if (section() == ShopSection::topics) draw_topic_list(canvas);
    // Has to stay last, to darken everything drawn above.
    if (exit_fade_ > 0) canvas.cover(colors::black, fade_gain * exit_fade_);
}

void ShopHandler::draw_purse(Canvas& canvas) const {
    canvas.text(fnt_Main, number_text(flag(flag_gold)) + "G", {230, 215});
    canvas.text(fnt_Main, number_text(item_count(game().flag)) + "/" + number_text(inventory_slots),
                {306, 215}, {.halign = Align::end});
}

void ShopHandler::draw_main_menu(Canvas& canvas) const {
    constexpr std::array<std::string_view, main_rows> labels{"Buy", "Sell", "Talk", "Exit"};
    for (int row = 0; row < main_rows; ++row) {
        canvas.text(fnt_Main, labels.at(row), side_column.row(row));
    }
    side_column.draw_heart(canvas, option_);
}

void ShopHandler::draw_ware_panel(Canvas& canvas) const {
    const double rise = std::round(shop_buymenu_y_);
    canvas.sprite(spr_ShopBuyMenu, 0, {0, -rise});
    // Exit has no ware, and at(4) would throw on the four wares. The panel itself is still drawn
    // while it sinks.
    if (option_ == exit_row) return;
    canvas.text(fnt_Main, shop_wares.at(option_).description, {220, 138 - rise});
}

void ShopHandler::draw_ware_list(Canvas& canvas) const {
    for (int row = 0; row < exit_row; ++row) {
        const Ware& ware = shop_wares.at(row);
        canvas.text(fnt_Main, number_text(ware.price) + "G - " + std::string(ware.name),
                    list_column.row(row));
    }
    canvas.text(fnt_Main, "Exit", list_column.row(exit_row));
    if (!buy_menu_) {
        list_column.draw_heart(canvas, option_);
        return;
    }
    // The question opens only from a ware's row and the cursor can't move meanwhile, so this index
    // is in range.
    canvas.text(fnt_Main, "Buy it for \n" + number_text(shop_wares.at(option_).price) + "G ?",
                {230, 133});
    canvas.text(fnt_Main, "Yes", answer_column.row(0));
    canvas.text(fnt_Main, "No", answer_column.row(1));
    answer_column.draw_heart(canvas, declining_ ? 1 : 0);
}

void ShopHandler::draw_topic_list(Canvas& canvas) const {
    for (int row = 0; row < exit_row; ++row) {
        const ShopState::Topic& topic = game().shop.shop_dialog.at(row);
        // Marks a follow-up title not yet asked. With two titles, count 0 is plain, count 1 is
        // new, and once the second has been answered finished makes it plain again.
        const bool is_new = topic.count > 0 && !topic.finished;
        const std::string title(shop_topics.at(row)[topic.count].text);
        canvas.text(fnt_MainThin, is_new ? title + " (NEW)" : title, list_column.row(row),
                    {.color = is_new ? colors::yellow : colors::white});
    }
    canvas.text(fnt_MainThin, "Exit", list_column.row(exit_row));
    list_column.draw_heart(canvas, option_);
}

void ShopExitFadeHandler::draw_gui(Canvas& canvas) {
    canvas.cover(colors::black, fade_gain * fade_);
}

}  // namespace vexmoor
