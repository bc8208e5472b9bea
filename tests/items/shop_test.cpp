/*
 * Walks a new game's player into the shop and checks the keeper's texts, the gold and slots, and
 * the way out. The tests move a cursor through nested menus, so they must be back at the first
 * menu before leave(), which reads the farewell and waits for the room outside. How far the topics
 * have got and what was last bought stay in the game's shop state.
 */
#include "items/shop.h"

#include <vector>

#include <gtest/gtest.h>

#include "overworld/player.h"
#include "pockets.h"

namespace vexmoor {
namespace {

using enum Key;

struct Shop : testing::Test {
    Shop() {
        play.new_game();
        play.enter(rm_ruins07, Point{300, 80});
        walk_in();
    }
    // Needs the player below the door, which is also where leaving puts him, so it works for a
    // second visit too.
    void walk_in() {
        play.hold(up);
        play.wait_until([&] { return play.game().room() == rm_Shop; }, 60);
        play.release(up);
        play.wait(2);
    }
    // Confirms the row under the cursor, and hears the keeper out.
    Pointer ask() {
        play.press(z);
        const Pointer said = play.text()->pointer;
        play.read_text();
        return said;
    }
    Pointer leave() {
        // Up from the first row comes round to the one that leaves, so the cursor must stand
        // there, as it does on entry.
        play.press(up);
        const Pointer said = ask();
        play.wait_until([&] { return play.game().room() == rm_ruins07; }, 10);
        return said;
    }
    int keeper_frame() const { return play.world().find<Shop_SpiderSprite>()->frame(); }

    Play play;
};

TEST_F(Shop, SellsOnlyToThoseWithGoldAndRoom) {
    struct Case {
        int row;
        double gold;
        Pockets pockets;
        Pointer says;
        double gold_after;
        Pockets pockets_after;
    };
    // Row 1 costs 20 and row 3 costs 10, so 15 gold leaves 5, with no item given. Full pockets
    // still refuse the donation.
    for (const Case& test : {Case{1, 20, {"Bandage"}, 6, 0, {"Bandage", "Grape Juice Box"}},
                             Case{1, 19, {}, 7, 19, {}}, Case{3, 15, {}, 6, 5, {}},
                             Case{3, 15, full_pockets(), 12, 15, full_pockets()}}) {
        play.flag(flag_gold) = test.gold;
        carry(play, test.pockets);
        play.press(z);
        for (int row = 0; row < test.row; ++row) play.press(down);
        press(play, {z, z});
        EXPECT_EQ(play.text()->pointer, test.says);
        EXPECT_EQ(play.flag(flag_gold), test.gold_after);
        EXPECT_EQ(carried(play), test.pockets_after);
        play.press(x);
    }
    // The refused last row must not replace the purchase before it.
    EXPECT_EQ(play.game().shop.item_latestpurchase, "Spider Donation");
    EXPECT_EQ(leave(), 2);
}

TEST_F(Shop, NoAndBackBuyNothing) {
    play.flag(flag_gold) = 50;
    press(play, {z, z, down, z});
    EXPECT_EQ(play.text()->pointer, 5);
    press(play, {z, x});
    EXPECT_EQ(play.text()->pointer, 4);
    // Up reaches the row that goes back to the first menu, where leave() has to start.
    press(play, {up, z});
    EXPECT_EQ(play.flag(flag_gold), 50);
    EXPECT_EQ(leave(), 2.5);
}

TEST_F(Shop, TopicsCarryOverToTheNextVisitButTheRefusalToBuyStartsAgain) {
    play.press(down);
    EXPECT_EQ(ask(), 3);
    EXPECT_EQ(ask(), 3.5);
    press(play, {down, z});
    EXPECT_EQ(ask(), 8);
    EXPECT_EQ(ask(), 8.1);
    play.press(x);
    leave();
    walk_in();

    play.press(down);
    EXPECT_EQ(ask(), 3);
    press(play, {down, z});
    EXPECT_EQ(ask(), 8.2);
    EXPECT_FALSE(play.game().shop.shop_dialog[0].finished);
    EXPECT_EQ(ask(), 8.3);
    EXPECT_TRUE(play.game().shop.shop_dialog[0].finished);
    EXPECT_EQ(ask(), 8.3);
}

TEST_F(Shop, TheKeeperWearsHisLinesExpressionKeepsItThroughLinesWithoutOneAndRaisesHisHat) {
    struct Step {
        std::vector<Key> keys;
        int frame;
        const char* what;
    };
    play.flag(flag_gold) = 50;
    EXPECT_EQ(keeper_frame(), 2);
    // The steps follow on from each other. The farewell is not read to its end, so the keeper is
    // still there to look at.
    for (const auto& [keys, frame, what] :
         {Step{{z}, 2, "the wares' line has no expression"}, Step{{z, z}, 1, "a purchase"},
          Step{{z, x}, 1, "the wares' line again"}, Step{{x, up, z}, 4, "farewell"}}) {
        for (const Key key : keys) play.press(key);
        play.wait(10);
        EXPECT_EQ(keeper_frame(), frame) << what;
    }
}

TEST_F(Shop, LeavingPutsThePlayerBelowTheDoorAndFreesHimAfterTheFade) {
    leave();
    const Point outside = play.player().position();
    EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 10);
    play.wait(30);
    EXPECT_EQ(play.game().room(), rm_ruins07);
    EXPECT_EQ(play.player().position(), outside);
    EXPECT_EQ(play.player().dir, Facing::down);
    EXPECT_TRUE(play.world().view.box().contains(outside));
    // A view left at the room's corner would have x = 0.
    EXPECT_GT(play.world().view.x, 0);
}

}  // namespace
}  // namespace vexmoor
