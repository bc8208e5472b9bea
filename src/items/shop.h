#pragma once

#include "dialogue/roles.h"
#include "dialogue/textbox.h"

namespace vexmoor {

// The keeper behind his counter, who wears the expression of the line he is speaking.
class Shop_SpiderSprite : public Object, public SpeakingFigure {
public:
    Shop_SpiderSprite();

    Speaker speaker() const override { return Speaker::spider_shop; }
    void lip_sync(int portrait, double /*mouth_frame*/) override {
        if (image_index != farewell_frame) image_index = portrait;
    }

    void welcome() { image_index = welcome_frame; }
    void raise_hat() { image_index = farewell_frame; }  // it stays up through his goodbye

private:
    static constexpr int welcome_frame = 2;
    static constexpr int farewell_frame = 4;
};

// The whole shop screen. Its drawing is in shop_drawing.cpp.
class ShopHandler : public Object {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void draw_end(Canvas& canvas) override;
    void room_end() override;

    int option() const { return option_; }

private:
    static constexpr int main_rows = 4;
    static constexpr int exit_row = 4;  // the last of the ware and topic lists

    ShopSection& section() const { return game().shop.shop_section; }
    void move_cursor(int rows);
    void show(ShopSection list, Skip skip = Skip::allowed);
    void enter(ShopSection list, Skip skip = Skip::allowed);
    void talk(Pointer text);

    void run_main_menu();
    void run_ware_list();
    void run_buy_menu();
    Pointer buy();
    void slide_ware_panel();
    void run_topic_list();
    void after_talk();

    void draw_main_menu(Canvas& canvas) const;
    void draw_ware_panel(Canvas& canvas) const;
    void draw_ware_list(Canvas& canvas) const;
    void draw_topic_list(Canvas& canvas) const;
    void draw_purse(Canvas& canvas) const;

    Handle<Avatar> player_;
    Handle<Object> camera_;
    Handle<Shop_SpiderSprite> keeper_;
    int option_ = 0;
    bool buy_menu_ = false;  // the Yes/No box is open
    bool declining_ = false;
    ShopSection prev_sec_ = ShopSection::main_menu;  // where a talk returns to
    bool tried_selling_ = false;
    bool exitshop_ = false;
    double exit_fade_ = 0;
    double shop_buymenu_y_ = 0;  // how far the ware panel has risen
};

// The fade-in outside the shop's door.
class ShopExitFadeHandler : public Object {
public:
    ShopExitFadeHandler();

    void step() override;
    void draw_gui(Canvas& canvas) override;

private:
    double fade_ = 1;
};

// Stands in a room with a door to the shop, which leads back there.
class PreviousRoomHandler : public Object {
public:
    void create() override { game().shop.previous_room = game().room(); }
    void room_end() override { game().shop.previous_room = game().room(); }
};

}  // namespace vexmoor
