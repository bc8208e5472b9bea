/*
 * Steers the battle menu by key presses and reads the result from the heart's position, the menu
 * level and the option array. That array has an entry for each kind of choice, with -10 where none
 * is being made: the first entry is the button, the third the ACT target and the last the item
 * slot. BattlePlay starts the battle and gives access to its handler, so the tests also cover what
 * a choice does to hp, attack and inventory.
 */
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "support/battle_play.h"

namespace vexmoor {

namespace {

using Level = CommandMenu::Level;

TEST(CommandMenu, ButtonsWrapAndListsLeadBackOneLevelAtATime) {
    BattlePlay play;
    play.start(BattleSet::hopscot);
    const CommandMenu& menu = play.handler().menu;
    // From the first button left wraps to the last, at x 517, and right wraps back to 46.
    play.press(Key::left);
    EXPECT_EQ(play.handler().heart_position(), (Point{517, 452}));
    play.press(Key::right);
    EXPECT_EQ(play.handler().heart_position(), (Point{46, 452}));

    play.choose(Command::act);
    EXPECT_EQ(menu.option(), (std::array{-10, -10, 0, -10, -10, -10}));
    play.press(Key::z);
    play.press(Key::down);
    play.press(Key::right);  // the toad has no third entry
    EXPECT_EQ(play.handler().heart_position(), (Point{68, 321}));
    play.press(Key::x);
    EXPECT_EQ(menu.level(), Level::act_targets);
    EXPECT_EQ(play.text(), nullptr);
    play.press(Key::x);
    // The second x returns to the buttons with ACT, number 1, still selected rather than the first
    // one.
    EXPECT_EQ(menu.option(), (std::array{1, -10, -10, -10, -10, -10}));
    play.wait(10);
    // Only the beginning is compared, since the line may still be typing after ten frames.
    EXPECT_TRUE(play.shown().starts_with("* Warthen"));
}

TEST(CommandMenu, TheItemListReachesOnlyFilledSlots) {
    struct Case {
        int items;
        std::vector<Key> keys;
        int slot;
    };
    using enum Key;
    // The results fit two pages of two by two: 0 1 over 2 3, then 4 5 over 6 7. With five items
    // right and down reach 3; the next right would land on the empty 6 and falls back to 4. With
    // four items there is no second page, so the heart stays on 3.
    for (const auto& [items, keys, slot] : std::vector<Case>{{1, {right, down, left, up}, 0},
                                                             {3, {right, down}, 1},
                                                             {4, {right, down, right}, 3},
                                                             {5, {right, down, right}, 4},
                                                             {7, {right, down, right, right}, 6},
                                                             {8, {right, down, right, left}, 3},
                                                             {8, {right, right, right, right}, 5},
                                                             {8, {right, right, up, left}, 1}}) {
        BattlePlay play;
        for (int i = 0; i < inventory_slots; ++i) {
            // Clears the other slots too, so that the items of a new game do not count.
            play.flag(flag_item1 + i) = i < items ? "Bandage" : "";
        }
        play.start(BattleSet::hopscot);
        play.choose(Command::item);
        for (const Key key : keys) play.press(key);
        EXPECT_EQ(play.handler().menu.option()[5], slot) << items << " items";
    }
}

TEST(CommandMenu, ItemsHealAndArmAtOnceAndCostATurn) {
    BattlePlay play;
    play.flag(flag_hp) = 5;
    play.flag(flag_item1) = "Healthy Leaf";
    play.flag(flag_item1 + 1) = "Butter Knife";
    play.start(BattleSet::hopscot);

    play.use_item(0);
    // Healed from 5 by 10 before any text has been read.
    EXPECT_EQ(play.flag(flag_hp), 15);
    EXPECT_EQ(play.game().audio.times_played(snd_Heal), 1);
    EXPECT_NE(play.read_text().back().find("10"), std::string::npos);
    play.sit_out_turn();

    // ITEM alone does not wait for the board.
    ASSERT_FALSE(play.handler().board.settled());
    play.press(Key::z);
    play.press(Key::z);
    EXPECT_EQ(play.stats().att, 14);
    // With the leaf eaten, the knife had moved up to the first slot, and the weapon it replaces
    // now lies there.
    EXPECT_EQ(play.flag(flag_item1), "Broken Stick");
    EXPECT_NE(play.read_text().front().find("Butter Knife"), std::string::npos);
    play.sit_out_turn();

    play.flag(flag_item1) = "";
    play.choose(Command::item);
    // With nothing to list, ITEM does not open and the menu stays on the buttons.
    EXPECT_EQ(play.handler().menu.level(), Level::buttons);
}

}  // namespace

}  // namespace vexmoor
