// The landing, the camera, and the ways from room to room and into battle.

#include <set>

#include <gtest/gtest.h>

#include "harness/play.h"
#include "overworld/camera.h"
#include "overworld/encounters.h"
#include "overworld/player.h"
#include "overworld/room_swap.h"

namespace vexmoor {
namespace {

// Down is held from the start, yet he gets up at (110, 185), so the key had no effect during the
// 131 frames.
TEST(Landing, TheChildCannotBeMovedUntilHeHasGotUp) {
    Play play;
    play.new_game();
    play.hold(Key::down);
    EXPECT_EQ(play.wait_until([&] { return play.player().visible; }), 131);
    EXPECT_EQ(play.player().position(), (Point{110, 185}));
    EXPECT_TRUE(play.player().move);

    play.flag(flag_gold) = 9;
    play.enter(rm_RuinsIntro);
    // Coming into the intro room again must not begin a new game, which would take the gold away.
    EXPECT_EQ(play.flag(flag_gold), 9);
    EXPECT_EQ(play.world().count<IvrelMain>(), 1);
}

TEST(Camera, FollowsInsideTheRoomUnlessASceneHoldsIt) {
    Play play;
    play.stage({});
    // The view is centered by taking (160, 120) from the player's place and then kept between (0,
    // 0) and (320, 240): (300, 200) gives (140, 80), while (630, 470) would give (470, 350) and is
    // cut to (320, 240).
    for (const auto& [player, view] : {std::pair{Point{10, 10}, Point{0, 0}},
                                       {Point{630, 470}, Point{320, 240}},
                                       {Point{300, 200}, Point{140, 80}}}) {
        play.player().move_to(player);
        play.wait();
        EXPECT_EQ(play.world().view.corner(), view);
    }
    play.game().camera.cameratype = CameraType::manual;
    play.player().x = 450;
    play.wait(5);
    EXPECT_EQ(play.world().view.x, 140);
    play.game().camera.cameratype = CameraType::chase;
    play.wait(3);
    // Centered on 450 the view would stand at 290; chasing, it has come 50 pixels from 140 in
    // three frames rather than jumped.
    EXPECT_EQ(play.world().view.x, 190);
}

TEST(Camera, AJoltSwingsOnePixelAndLeavesNoTrace) {
    Play play;
    play.stage({}, {300, 200});
    play.game().camera.room_shake = true;
    std::vector<double> swing(7);
    for (double& offset : swing) {
        play.wait();
        offset = play.world().view.x - 140;
    }
    // The jolt may start to either side, so its first offset gives the sign for the rest.
    const double way = swing[0] < 0 ? -1 : 1;
    EXPECT_EQ(swing, (std::vector<double>{way, -way, 0, way, 0, 0, 0}));
}

TEST(Camera, ThereIsOneAfterABattleAndThePlayerIsWhereHeWas) {
    Play play;
    play.stage({}, {300, 200});
    play.player().dir = Facing::left;
    // Has to come before destroy(), while there is still a player whose place and facing can be
    // kept.
    play.player().remember_place();
    play.player().destroy();
    play.game().battle.returnfrombattle = true;
    play.game().go_to(rm_ruins11);
    play.wait(2);
    EXPECT_EQ(play.world().count<Camera>(), 1);
    EXPECT_EQ(play.player().position(), (Point{300, 200}));
    EXPECT_EQ(play.player().dir, Facing::left);
}

constexpr Box underfoot{80, 90, 120, 130};

TEST(Exits, EachKindLeadsToItsOwnSpotInTenFramesAndFreesHimInSevenMore) {
    constexpr Room target = rm_MonsterCandyRoom;
    struct Case {
        const char* kind;
        Room from;
        double spot;
    };
    for (const Case& one :
         {Case{"NextRoom", target + -1, 200}, Case{"PreviousRoom", target + 1, 300},
          Case{"GotoRoom", target + -1, 400}}) {
        Play play;
        // The target is staged first with its spots, then the room he starts from. The two
        // GotoRoomSpots differ in prev_room, which picks between them: coming from 22 he lands at
        // 400, not 500.
        play.stage({{"NextRoomSpot", {200, 50}},
                    {"PreviousRoomSpot", {300, 50}},
                    {"GotoRoomSpot", {400, 50}, {}, {{"prev_room", 22.0}}},
                    {"GotoRoomSpot", {500, 50}, {}, {{"prev_room", 8.0}}}},
                   {}, target);
        play.stage({marker(one.kind, underfoot, {{"goto_room", 23.0}})}, {100, 100}, one.from);
        play.wait();
        // Ten frames to the new room, seven until he may move and three to the end make the 20
        // that the next test counts in one go.
        EXPECT_EQ(play.wait_until([&] { return play.game().room() == target; }), 10);
        EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 7);
        EXPECT_EQ(play.player().x, one.spot) << one.kind;
        EXPECT_EQ(play.wait_until([&] { return !room_is_swapping(play.game()); }), 3);
        EXPECT_EQ(play.flag(flag_room), 23);
    }
}

TEST(Exits, ABlockerHoldsHimToTheEndOfTheFadeAndASwapNeedsNoPlayer) {
    Play play;
    play.stage({marker("CutsceneMovementBlocker", underfoot)});
    start_room_swap(play.game(), rm_ruins11, RoomChange::forward);
    // Without the blocker he would be free after 17 frames.
    EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 20);

    start_room_swap(play.game(), rm_ruins11, RoomChange::forward);
    play.player().destroy();
    EXPECT_EQ(play.wait_until([&] { return !room_is_swapping(play.game()); }), 20);
}

struct Encounters : testing::Test {
    Encounters() {
        play.stage({{"RandomEncounterHandler", {}}});
        // Makes each frame of free walking bring a battle, so a single roll is enough to tell.
        handler().EncounterChance = 1;
        handler().EnemyEncounter = {BattleSet::oglin, BattleSet::gelloop};
    }
    RandomEncounterHandler& handler() const { return *play.world().find<RandomEncounterHandler>(); }
    // The battle that one frame asks for, which is then called off.
    std::optional<BattleSet> roll() {
        play.wait();
        // Clears the shock as it is read, so the battle does not go ahead and the next roll begins
        // afresh.
        const BattleShock shock = std::exchange(play.player().battleshock, BattleShock::none);
        if (shock == BattleShock::none) return std::nullopt;
        return play.game().battle.battleset;
    }

    Play play;
};

TEST_F(Encounters, ComeOnlyFromFreeWalkingWhereThereAreEnemies) {
    EXPECT_EQ(roll(), std::nullopt);
    play.hold(Key::right);
    EXPECT_NE(roll(), std::nullopt);
    play.game().overworld.cutscene = play.game().overworld.player_move_cutscene = true;
    EXPECT_EQ(roll(), std::nullopt);
    play.game().overworld.cutscene = play.game().overworld.player_move_cutscene = false;
    handler().EnemyEncounter.clear();
    EXPECT_EQ(roll(), std::nullopt);
}

TEST_F(Encounters, DrawFromTheTableUntilTheTwentiethKill) {
    play.hold(Key::right);
    play.flag(flag_kills_area0) = 19;
    std::set<std::optional<BattleSet>> met;
    // A roll without a battle would add nullopt to the set, so this also shows that each of the 40
    // brought one.
    for (int i = 0; i < 40; ++i) met.insert(roll());
    EXPECT_EQ(met, (decltype(met){BattleSet::oglin, BattleSet::gelloop}));
    play.flag(flag_kills_area0) = 20;
    EXPECT_EQ(roll(), BattleSet::nobodycame);
}

}  // namespace
}  // namespace vexmoor
