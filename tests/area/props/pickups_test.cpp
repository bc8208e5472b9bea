/*
 * Checks things the player can take or buy on the map: when they react to the confirm key, what
 * ends up in the pockets and which flags change. Each test stages or enters a room, sets what is
 * carried or already bought, and presses keys next to the object.
 */
#include "area/props/pickups.h"

#include <gtest/gtest.h>

#include "../../items/pockets.h"
#include "area/props/spider_web.h"
#include "assets/sprites/props.h"
#include "core/ini_files.h"
#include "dialogue/roles.h"
#include "overworld/player.h"

namespace vexmoor {
namespace {

using enum Key;

TEST(Pickups, TheKnifeWaitsForAFreeSlotAndThenIsGoneForGood) {
    Play play;
    play.stage({{"OverworldButterKnifeItem", {100, 108}}});
    // Opens the menu, confirms inside it and leaves again. That z must not pick up the knife.
    press(play, {c, z, x});
    EXPECT_EQ(carried(play), Pockets{});

    carry(play, full_pockets());
    play.press(z);
    EXPECT_EQ(play.read_text().at(0), "* Your Inventory is full. ");
    // A refused pickup leaves the flag alone, so the knife can be tried again.
    EXPECT_EQ(play.flag(flag_butter_knife_taken), 0);

    carry(play, {"Bandage"});
    play.press(z);
    EXPECT_EQ(play.read_text().at(0), "* You found the Butter Knife.");
    EXPECT_EQ(carried(play), (Pockets{"Bandage", "Butter Knife"}));
    EXPECT_FALSE(play.world().any<Pickup>());

    // Enters the room afresh, where the flag has to keep the knife from coming back.
    play.enter(rm_ruins11);
    play.press(z);
    EXPECT_FALSE(play.world().any<Pickup>());
    EXPECT_EQ(carried(play).size(), 2U);
}

TEST(Pickups, TheSweaterShowsFromCloseByAndIsTakenInSilence) {
    Play play;
    play.stage({{"OverworldDallowParallelSweater", {100, 108}}}, {200, 108});
    store_fun(play.game(), 66);
    play.wait();
    // The player is 100 away, so the sweater is there but invisible.
    EXPECT_EQ(play.world().find<Pickup>()->image_alpha, 0);

    play.player().move_to({100, 100});
    carry(play, full_pockets());
    play.press(z);
    EXPECT_EQ(play.world().find<Pickup>()->image_alpha, 1);
    EXPECT_EQ(play.text(), nullptr);
    // With full pockets nothing is taken, and the stored value stays until the sweater is.
    EXPECT_EQ(stored_fun(play.game()), 66);

    carry(play, {});
    play.press(z);
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_EQ(carried(play), Pockets{"Other Sweater"});
    EXPECT_EQ(stored_fun(play.game()), 0);
    EXPECT_FALSE(play.world().any<Pickup>());
}

TEST(SpiderWeb, TheSpiderTalksToAFreePlayerAndTheSoldTieIsGone) {
    Play play;
    play.new_game();
    play.flag(flag_tie_bought) = 1;
    play.enter(rm_InfirmaryWisperBridge, Point{398, 116});
    // Walks up to the web, so that the presses below reach it.
    play.hold_for(up, 20);
    EXPECT_EQ(play.world().find<OverworldTempleSpiderShopTie>()->sprite,
              spr_TempleSpiderShopCobweb);
    press(play, {c, z, x});
    EXPECT_FALSE(play.world().any<TalkMenu>());
    press(play, {z, z});
    play.read_text();
    EXPECT_EQ(play.world().count<TalkMenu>(), 1);
}

}  // namespace
}  // namespace vexmoor
