/*
 * Drives the overworld menu and its item panel with key presses and checks the slots, flags and
 * texts that come of it. open_with() fills the slots and opens the panel, and use_first() uses the
 * first item and returns to the panel. The key lists count on where the cursor was left, so one
 * press more or less changes what later ones hit.
 */
#include "items/inventory.h"

#include <gtest/gtest.h>

#include "dialogue/textbox.h"
#include "items/items.h"
#include "overworld/player.h"
#include "overworld/room_swap.h"
#include "pockets.h"

namespace vexmoor {
namespace {

using enum Key;

struct Inventory : testing::Test {
    Inventory() { play.stage({}); }
    void open_with(Pockets items) {
        carry(play, std::move(items));
        press(play, {c, z});
    }
    // Needs the panel open with the cursor on the first item; the two presses pick the item and
    // then Use. With no text to read, at() throws and the test fails.
    std::string use_first() {
        press(play, {z, z});
        const std::string text = play.read_text().at(0);
        play.press(z);  // back into the panel, if anything is left
        return text;
    }
    bool panel_is_open() const { return play.world().any<InventoryHandler>(); }

    Play play;
};

TEST_F(Inventory, FoodHealsUpToTheMaximumAndLeavesNoGap) {
    struct Case {
        std::string item;
        double hp_before, hp_after;
        std::string says;
    };
    play.flag(flag_maxhp) = 30;
    // The bonus does not raise the limit here: the juice heals 20, so 25 ends at 30, not at 40.
    play.flag(flag_maxhp_bonus) = 10;
    for (const Case& test :
         {Case{"Spider Crossiant", 1, 9, "recovered 8 HP"},
          Case{"Healthy Leaf", 1, 11, "recovered 10 HP"}, Case{"Bandage", 1, 11, "re-applied"},
          Case{"Grape Juice Box", 1, 21, "drink the Grape Juice Box"},
          Case{"Grape Juice Box", 25, 30, "HP Maxed Out."}}) {
        SCOPED_TRACE(test.item);
        play.flag(flag_hp) = test.hp_before;
        open_with({test.item, "Ripped Tie", "Butter Knife"});
        EXPECT_NE(use_first().find(test.says), std::string::npos);
        EXPECT_EQ(play.flag(flag_hp), test.hp_after);
        EXPECT_EQ(carried(play), (Pockets{"Ripped Tie", "Butter Knife"}));
        // Shuts the panel and then the menu, as the next row opens both anew.
        press(play, {x, x});
    }
}

TEST_F(Inventory, EquippingSwapsWithWhatWasHeld) {
    open_with({"Butter Knife", "Healthy Leaf"});
    EXPECT_EQ(use_first(), "* You equipped the Butter Knife.");
    EXPECT_EQ(carried(play), (Pockets{"Broken Stick", "Healthy Leaf"}));
    // The attack belongs to the held weapon and is replaced, not added up: 4, still 4 after the
    // mirror, then 0 with the stick.
    EXPECT_EQ(play.flag(flag_weapon_at), 4);

    play.flag(flag_item1) = "Broken Mirror";
    use_first();
    EXPECT_EQ(play.flag(flag_weapon), "Broken Mirror");
    EXPECT_EQ(play.flag(flag_weapon_at), 4);

    play.flag(flag_item1) = "Broken Stick";
    use_first();
    EXPECT_EQ(play.flag(flag_weapon_at), 0);

    play.flag(flag_item1) = "Ripped Tie";
    use_first();
    EXPECT_EQ(play.flag(flag_item1), "Bandage");
    EXPECT_EQ(play.flag(flag_armor_df), 2);

    // The sweater is worn besides the armor: the tie stays on and nothing comes back, so the leaf
    // moves up into the first slot.
    play.flag(flag_item1) = "Other Sweater";
    use_first();
    EXPECT_EQ(play.flag(flag_sweater_worn), 1);
    EXPECT_EQ(play.flag(flag_armor), "Ripped Tie");
    EXPECT_EQ(carried(play), Pockets{"Healthy Leaf"});
}

TEST_F(Inventory, BackAndInfoKeepAnItemAndDropTakesTheOneUnderTheCursor) {
    open_with({"Bandage", "Healthy Leaf"});
    // The list has two items, and the second Down stays on the last. X backs out of the item's
    // choices, and Right then leads to its info.
    press(play, {down, down, z, x, z, right, z});
    EXPECT_TRUE(play.read_text().at(0).starts_with("* \"Healthy Leaf\""));
    EXPECT_FALSE(panel_is_open());
    EXPECT_TRUE(play.player().menu_is_open());

    press(play, {z, z, right, right, right, z});
    EXPECT_EQ(play.read_text().at(0), "* Bandage was thrown away.");
    EXPECT_EQ(carried(play), Pockets{"Healthy Leaf"});
}

TEST_F(Inventory, UsingAnUnknownItemLeavesTheNextTextAlone) {
    open_with({"Pebble"});
    press(play, {z, z, x});
    EXPECT_EQ(carried(play), Pockets{"Pebble"});
    dialogexec(play.game(), -3);
    play.wait();
    EXPECT_EQ(play.read_text().at(0), "* You don't have enough GOLD.");
}

TEST_F(Inventory, ABattleClosesThePanelAndTheMenu) {
    struct Entry : Object, BattleEntry {};
    open_with({"Bandage"});
    play.world().spawn<Entry>();
    play.wait();
    EXPECT_FALSE(panel_is_open());
    EXPECT_FALSE(play.player().menu_is_open());
    EXPECT_FALSE(play.game().dialogue.inventory);
}

TEST_F(Inventory, TheMenuHoldsThePlayerAndBacksOutOneLevelAtATime) {
    open_with({});
    EXPECT_FALSE(panel_is_open());
    const Point stood = play.player().position();
    press(play, {down, down, up});  // without CELL, the second Down goes nowhere
    carry(play, {"Bandage"});
    play.press(z);
    EXPECT_TRUE(panel_is_open());
    press(play, {x, down, z, x});
    EXPECT_TRUE(play.player().menu_is_open());
    EXPECT_EQ(play.player().position(), stood);
    press(play, {x, down});
    EXPECT_NE(play.player().position(), stood);
}

TEST_F(Inventory, TheMenuStaysShutDuringTextsAndRoomSwaps) {
    dialogexec(play.game(), -3);
    // Lets the player move, so that the open text alone can be what keeps the menu shut.
    play.player().move = true;
    play.press(c);
    EXPECT_FALSE(play.player().menu_is_open());
    play.read_text();

    play.press(control);
    EXPECT_TRUE(play.player().menu_is_open());
    start_room_swap(play.game(), rm_ruins11, RoomChange::forward);
    while (room_is_swapping(play.game())) {
        // Pressed anew in every other frame, so that the swap has to turn down fresh presses and
        // not just one long one.
        play.hold(c);
        play.wait();
        EXPECT_FALSE(play.player().menu_is_open());
        play.release(c);
        play.wait();
    }
}

}  // namespace
}  // namespace vexmoor
