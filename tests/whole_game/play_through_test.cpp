/*
 * Plays the game from start to finish by a bot's keys and checks what came of it. A Journey owns
 * both the game and the bot; before each frame it notes the room, the battle, the purchase and any
 * WisperHurt, and then asks whether its goal is reached. The tests drive it in stages, to a room,
 * to a save or to the end, and compare the notes and the flags with what the plan should lead to.
 */
#include <gtest/gtest.h>

#include "bot/bot.h"
#include "enemies/wispergale/body.h"
#include "harness/play.h"

namespace vexmoor {
namespace {

constexpr std::array save_rooms{rm_ruins01, rm_ruins04, rm_ruins06, rm_ruins08_5};

// One run of the program, played by keys alone, and what was seen on the way.
struct Journey {
    explicit Journey(Plan plan, const std::string& files = {}, std::uint64_t seed = 1)
        : play({.seed = seed, .files = files}), bot(play.game(), std::move(plan)) {}

    void until(const std::function<bool()>& done) {
        bot.play_until([&] {
            note();
            return done();
        });
    }
    void until_in(Room room) {
        until([&] { return play.game().room() == room; });
    }
    void until_saved_in(Room room) {
        // The bot adds the room as soon as it sees the menu, before it presses confirm, so the set
        // alone does not prove that anything was saved.
        until([&] { return bot.plan.saved_in.contains(room) && !play.game().dialogue.savemenu; });
    }
    void to_the_end() {
        until_in(rm_Credits);
        // Copied on entering the credits, since the run then goes on until the game has restarted.
        at_credits = play.game().flag;
        until([&] { return bot.finished(); });
        EXPECT_EQ(play.game().room(), rm_Disclaimer);
        EXPECT_EQ(play.world().frame_rate, 30);
        EXPECT_EQ(play.warnings(), std::vector<std::string>{});
    }

    void note() {
        const Game& game = play.game();
        rooms.insert(game.room());
        if (game.room() == rm_Battle) battles.insert(game.battle.battleset);
        if (!game.shop.item_latestpurchase.empty()) bought = game.shop.item_latestpurchase;
        struck_ghost |= game.world.any<WisperHurt>();
        // ADD_FAILURE marks the test as failed without stopping it, so the journey goes on and
        // later places are reported too.
        if (play.shown().ends_with("Setting Pointer.")) ADD_FAILURE() << whereabouts(game);
    }

    // Must stay above bot: members are built in this order, and bot is handed play's game.
    Play play;
    Bot bot;
    std::set<Room> rooms;
    std::set<BattleSet> battles;
    std::string bought;
    bool struck_ghost = false;
    Flags at_credits;
};

void expect_whole_temple_seen(const Journey& journey) {
    // Both ends count. A room added between them has to lie on the way of both plans.
    for (Room room = rm_Menu; room <= rm_Battle; room = room + 1) {
        EXPECT_TRUE(journey.rooms.contains(room)) << name_of(room);
    }
    EXPECT_TRUE(journey.battles.contains(BattleSet::sprigg));
    EXPECT_TRUE(journey.battles.contains(BattleSet::wispergale));
}

TEST(WholeGame, SparingEveryone) {
    Journey journey(Plan::gentle());
    journey.to_the_end();
    expect_whole_temple_seen(journey);
    EXPECT_EQ(journey.at_credits[flag_flower_alive], 1);
    EXPECT_EQ(journey.at_credits[flag_kills], 0);
    EXPECT_EQ(journey.at_credits[flag_lv], 1);
    EXPECT_TRUE(journey.battles.contains(BattleSet::dummy));
    EXPECT_FALSE(journey.struck_ghost);
}

TEST(WholeGame, KillingTheFlowerAndFighting) {
    // Encounters are left to chance, and this seed brings enough of them to pay for a purchase.
    Journey journey(Plan::cruel(), {}, 3);
    journey.to_the_end();
    expect_whole_temple_seen(journey);
    EXPECT_EQ(journey.at_credits[flag_flower_alive], 0);
    EXPECT_GT(journey.at_credits[flag_kills], 1);
    EXPECT_GT(journey.at_credits[flag_lv], 1);
    EXPECT_TRUE(journey.struck_ghost);
    EXPECT_EQ(journey.bought, "Spider Crossiant");
}

TEST(WholeGame, QuittingAndContinuingAtEverySavePoint) {
    for (Plan plan : {Plan::gentle(), Plan::cruel()}) {
        // Declared before run, so that the folder outlives the game that uses it.
        const TemporaryFolder files;
        std::optional<Journey> run(std::in_place, plan, files.path());
        for (const Room room : save_rooms) {
            SCOPED_TRACE(name_of(room));
            run->until_saved_in(room);
            const Flags saved = run->play.game().flag;
            const Point place = run->play.player().position();
            // Taken out before emplace destroys the bot. Its saved_in goes along, so the next run
            // does not stop to save here again unless the player is hurt.
            plan = run->bot.plan;

            // The old game is destroyed before the new one is built, so only the files and the
            // plan carry over.
            run.emplace(plan, files.path());
            run->until([&] { return find_player(run->play.game()) != nullptr; });
            EXPECT_EQ(run->play.game().room(), room);
            EXPECT_EQ(run->play.player().position(), place);
            EXPECT_EQ(run->play.flag(flag_name), "A");
            for (const NumberFlag entry : {flag_gold, flag_exp, flag_flower_alive, flag_tree_step,
                                           flag_ruins02_step, flag_infirmary_step}) {
                EXPECT_EQ(run->play.flag(entry), saved[entry]) << entry.index;
            }
        }
        run->to_the_end();
    }
}

TEST(WholeGame, AGameOverGoesBackToTheLastSaveAndTheStoryStillEnds) {
    Journey journey(Plan::gentle());
    journey.until_saved_in(rm_ruins08_5);
    const double gold = journey.play.flag(flag_gold);
    // From here the bot steers the heart into bullets and neither heals nor spares, until the game
    // over.
    journey.bot.plan.gives_up = true;
    journey.until_in(rm_Gameover);
    journey.bot.plan.gives_up = false;

    journey.until([&] { return find_player(journey.play.game()) != nullptr; });
    EXPECT_EQ(journey.play.game().room(), rm_ruins08_5);
    EXPECT_EQ(journey.play.flag(flag_hp), 20);
    EXPECT_EQ(journey.play.flag(flag_gold), gold);
    journey.to_the_end();
}

TEST(WholeGame, TheHiddenRoomCanBeWalkedInto) {
    // The bot turns aside only for a wanted room next to the one it is in, so the list holds the
    // bridge as well as the goal.
    Journey journey({.visits = {rm_InfirmaryWisperBridge, rm__Me}});
    journey.until_in(rm__Me);
    journey.play.wait(5);
    EXPECT_EQ(journey.play.player().name, "");
}

}  // namespace
}  // namespace vexmoor
