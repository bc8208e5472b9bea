/*
 * Drives spikes, levers and the gate through simulated play and reads back what the player meets:
 * whether they are solid, which frame they show and how deep they are drawn. Most of the spike
 * tests hang on one number flag, which they write once the spikes exist, let frames pass, and then
 * look at the objects. The lever tests and the test of the tenth pull go the other way round: a
 * key press beside the lever has to change the flag, and the gate has to follow it.
 */
#include <gtest/gtest.h>

#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/puzzles/gate.h"
#include "area/puzzles/spikes.h"
#include "area/puzzles/switches.h"
#include "assets/paths.h"
#include "assets/sprites/puzzles.h"
#include "harness/play.h"
#include "overworld/camera.h"

namespace vexmoor {
namespace {

constexpr NumberFlag entry = flag_spikewall_lowered;

// Takes the settings by value, so adding the flag leaves a caller's case untouched for its second
// use with the other kind. With numvar 1, plain spikes stand while the flag is 0 and are lowered
// at 1.
Placement spikes(std::string kind, Point at, Properties settings = {}) {
    settings.set("flagnum", static_cast<double>(entry.index));
    settings.set("numvar", 1.0);
    return {std::move(kind), at, {}, std::move(settings)};
}

Placement lever(NumberFlag counts_into) {
    // The place is fixed close to {100, 100}, so a player set down there can pull it without
    // walking.
    return {"OverworldTempleSwitch", {90, 90}, {}, {{"flagnum", 1.0 * counts_into.index}}};
}

TEST(Spikes, FollowTheirEntryUnlessLocked) {
    struct Case {
        Properties settings;
        double value;
        bool passable;
    };
    // Reversed spikes swap the two values. Locked ones ignore the flag and keep the frame they
    // were placed with: value 1 without a frame still bars the way, while value 0 with frame 1
    // lets him through.
    const std::vector<Case> cases{{{}, 0, false},
                                  {{}, 1, true},
                                  {{{"reversed", 1.0}}, 0, true},
                                  {{{"reversed", 1.0}}, 1, false},
                                  {{{"lock", 1.0}}, 1, false},
                                  {{{"lock", 1.0}, {"frame", 1.0}}, 0, true}};
    Play play;
    for (const char* kind : {"OverworldSpikes", "OverworldWallSpikes"}) {
        for (const Case& one : cases) {
            // The index comes from the address of the element, so the loop has to bind by
            // reference; a copy would not lie inside the vector.
            SCOPED_TRACE(kind + std::to_string(&one - cases.data()));
            play.stage({spikes(kind, {130, 100}, one.settings)});
            play.flag(entry) = one.value;
            play.hold_for(Key::right, 25);
            EXPECT_EQ(play.player().x > 150, one.passable);
            EXPECT_EQ(play.world().find<Spikes>()->frame(), one.passable ? 1 : 0);
        }
    }
}

TEST(Spikes, ARaisedWallSortsByItsPlaceAndALoweredOneLiesUnderFeet) {
    Play play;
    for (const char* kind : {"OverworldWallSpikes", "OverworldWallSpikes_PuzzleCutscene"}) {
        for (const double value : {0, 1}) {
            SCOPED_TRACE(kind + std::to_string(value));
            // He stands at y 95, 5 px higher than the wall's 100, so a wall sorted by its place is
            // drawn over him.
            play.stage({spikes(kind, {130, 100})}, {100, 95});
            play.flag(entry) = value;
            // Long enough for the scene wall too, which does not drop as soon as its flag is set.
            play.wait(40);
            const auto& wall = *play.world().find<Spikes>();
            EXPECT_EQ(wall.solid, value == 0);
            // Over the feet of a player who stands higher, but only while its spears stand.
            EXPECT_EQ(wall.depth, value == 0 ? -1000 : 0);
            EXPECT_EQ(wall.depth < play.player().depth, value == 0);
        }
    }
}

TEST(Spikes, RisingAllAroundThePlayerLetHimOutButNotBackIn) {
    std::vector<Placement> field;
    for (const double x : {70, 90, 110}) {
        for (const double y : {80, 100, 120}) field.push_back(spikes("OverworldSpikes", {x, y}));
    }
    Play play;
    play.stage(field);
    play.hold_for(Key::right, 20);
    play.hold_for(Key::left, 20);
    // The columns stand at 70, 90 and 110, 20 px apart, so the field ends at 130. After 20 frames
    // of walking back his box must still be wholly outside it.
    EXPECT_GE(play.player().bounds().left, 130);
}

TEST(Spikes, ASceneWallBlocksUntilItsWaveAndIsFoundLoweredLater) {
    const char* kind = "OverworldWallSpikes_PuzzleCutscene";
    Play play;
    play.stage({spikes(kind, {200, 130}, {{"flagsave", 1.0}}),
                spikes(kind, {200, 190}, {{"flagsave", 1.0}})});
    const auto walls = play.world().all<Spikes>();
    play.flag(entry) = 1;
    // The wave takes 12 frames to the wall at y 130 and 20 more to the one at 190: 60 px further
    // at 3 px a frame, 32 frames in all.
    EXPECT_EQ(play.wait_until([&] { return !walls[0]->solid; }), 12);
    EXPECT_EQ(play.wait_until([&] { return !walls[1]->solid; }), 20);
    EXPECT_EQ(walls[1]->sprite, spr_OverworldSpikeWall_LowerAnimation);

    play.enter(rm_ruins11);
    // Looks at every one of 40 frames, more than the 32 the wave took, so a wall that played its
    // lowering again on entry would be caught in the act.
    for (int frame = 0; frame < 40; ++frame, play.wait()) {
        ASSERT_FALSE(play.world().find<Spikes>()->solid);
        ASSERT_EQ(play.world().find<Spikes>()->sprite, spr_OverworldSpikeWall_Idle);
    }
}

TEST(Spikes, TheCaretakerLowersTheThresholdWallByHerPlate) {
    Play play;
    play.new_game();
    play.enter(rm_ruins9_5);
    find_caretaker(play.game())->walk(path_velisa_9_5_02);
    play.wait(90);
    EXPECT_EQ(play.flag(flag_ruins9_5_plate), 1);
    // A null result means that not one wall is solid; a single one left standing would be found.
    EXPECT_EQ(play.world().find_if<Spikes>([](const Spikes& one) { return one.solid; }), nullptr);
}

TEST(Levers, ToggleExceptInTheLessonAndIgnoreTheMenu) {
    Play play;
    // In the first room the second pull takes the flag back to 0; in the second it stays at 1, as
    // the lever there cannot be undone.
    for (const auto& [room, after_two] : {std::pair{rm_ruins11, 0}, {rm_ruins06_5, 1}}) {
        play.stage({lever(flag_wallspike_target)}, {100, 100}, room);
        play.flag(flag_wallspike_target) = 0;
        play.press(Key::z);
        EXPECT_EQ(play.flag(flag_wallspike_target), 1);
        play.press(Key::z);
        EXPECT_EQ(play.flag(flag_wallspike_target), after_two);
    }
    play.stage({lever(flag_wallspike_target)});
    // This press opens the menu, so the next one belongs to the menu and must not reach the lever.
    play.press(Key::c);
    play.press(Key::z);
    EXPECT_FALSE(play.world().find<Lever>()->clicked());
}

TEST(Gate, FollowsTheLeverUntilTheTenthPullJamsItOpen) {
    Play play;
    play.stage({lever(flag_gate), {"OverworldTempleGate", {200, 100}}}, {100, 100}, rm_RuinsGate);
    play.flag(flag_flower_alive) = 0;
    play.flag(flag_gate) = 1;
    const auto& gate = *play.world().find<OverworldTempleGate>();
    for (int pull = 1; pull <= 22; ++pull) {
        play.press(Key::z);
        // Odd pulls open the gate and even ones shut it. Pull 19 is the tenth opening, so from
        // there on the even pulls 20 and 22 leave it open as well.
        const bool open = pull % 2 == 1 || pull >= 19;
        EXPECT_EQ(gate.solid, !open) << pull;
        EXPECT_EQ(gate.frame(), open ? 1 : 0) << pull;
    }
}

TEST(Gate, TheVineOpensItAndGivesThePlayerBack) {
    Play play;
    play.stage({{"OverworldTempleGate", {160, 105}}, {"SpriggVineGateRoom", {218, 109}}},
               {160, 240}, rm_RuinsGate);
    play.wait();
    Game& game = play.game();
    const auto& flower = play.world().spawn<SpriggOverworld>({210, 210});
    const auto& gate = *play.world().find<OverworldTempleGate>();
    // Taken away from following beforehand, so that finding it on follow at the end shows the
    // scene gave it back.
    game.camera.cameratype = CameraType::manual;
    play.flag(flag_gate) = gate_open;
    play.world().find<SpriggVineGateRoom>()->pull();

    EXPECT_EQ(play.wait_until([&] { return gate.frame() == 1; }), 38);
    EXPECT_EQ(play.world().find<Camera>()->y, 160);
    // Counted from the gate's opening, so he can walk again 38 + 47 = 85 frames after the pull.
    EXPECT_EQ(play.wait_until([&] { return play.player().move; }), 47);
    EXPECT_TRUE(flower.destroyself());
    EXPECT_EQ(game.camera.cameratype, CameraType::follow);

    // Entering again builds the room from its flags, without the pull: the gate must start open
    // and the vine on its last pose, frame 9. Both are looked up afresh for that reason.
    play.enter(rm_RuinsGate);
    EXPECT_EQ(play.world().find<OverworldTempleGate>()->frame(), 1);
    EXPECT_EQ(play.world().find<SpriggVineGateRoom>()->frame(), 9);
}

// Walking up to the shut gate from anywhere across its foot, and from a little beside it, he slides
// along its splays to its doors and no further.
TEST(Gate, ShutKeepsHimOutFromAnywhereAcrossItsFoot) {
    Play play;
    play.new_game();
    play.flag(flag_flower_intro) = 4;
    play.flag(flag_flower_alive) = 1;
    std::vector<int> let_through;
    for (int x = 117; x <= 203; ++x) {
        play.enter(rm_RuinsGate, Point{static_cast<double>(x), 150});
        // At 3 px a frame, 40 frames would take him from y 150 to 30 if nothing stopped him. Each
        // x gets its own entry, so one that gets through does not upset the next.
        play.hold_for(Key::up, 40);
        if (play.game().room() != rm_RuinsGate) let_through.push_back(x);
    }
    EXPECT_EQ(let_through, std::vector<int>{});
}

}  // namespace
}  // namespace vexmoor
