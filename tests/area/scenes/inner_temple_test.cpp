/*
 * Plays the scenes of the inner temple from start to end and checks them by the numbers of the
 * texts shown, in order, and by the flags, rooms and positions they leave behind. The fixture runs
 * its tests once with the flower alive and once without, setting the route's flag before a test
 * enters its room. The plain tests below it build their own plays and stop at exact scene frames
 * to look at facings, freedom to move and sound. Scene frames only serve as marks if a test asks
 * for them in rising order.
 */
#include <set>

#include <gtest/gtest.h>

#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/figures/wispergale.h"
#include "area/scenes/story_play.h"
#include "assets/sprites/figures.h"

namespace vexmoor {
namespace {

using Texts = std::vector<double>;

// Each scene on both routes; the parameter says whether the flower lives.
class InnerTemple : public testing::TestWithParam<bool> {
protected:
    // Runs before the test body, so the route is settled by the time a room is entered. A test
    // that builds a further StoryPlay has to set the flag on that one itself.
    void SetUp() override { play.flag(flag_flower_alive) = GetParam() ? 1 : 0; }

    // With Right held throughout, as a player in a hurry would.
    Texts hurry_until(const std::function<bool()>& done) {
        play.hold(Key::right);
        Texts texts = play.watch_until(done);
        play.release(Key::right);
        return texts;
    }
    // Picks the expectation for the running route. It can be static because GetParam is.
    static Texts by_route(const Texts& with_flower, const Texts& without) {
        return GetParam() ? with_flower : without;
    }

    StoryPlay play;
};

// Five presses are made, but only four texts are expected with the flower and three without, so
// some presses have to pass without a text.
TEST_P(InnerTemple, TheCheeseBurstsAtTheThirdProd) {
    play.enter(rm_ruins07, Point{120, 120});
    Texts texts;
    for (int press = 0; press < 5; ++press) {
        play.press(Key::z);
        // Both halves are needed: he may be free to move while the flower is still on the screen,
        // and the next press has to wait until it has gone.
        const auto settled = [&] {
            return play.player().move && play.find<SpriggOverworld>() == nullptr;
        };
        for (const double text : play.watch_until(settled)) texts.push_back(text);
        play.wait(30);
    }
    EXPECT_EQ(texts, by_route({19, 19.1, 19.1, 19.1}, {19.1, 19.1, 19.1}));
    EXPECT_EQ(play.flag(flag_table_gassed), 1);
}

// Right is held throughout, so where he ends up shows how long he was free. With the flower, 25
// frames at 3 px each take him from x 300 to 375; without it he must not have moved from 300.
TEST_P(InnerTemple, TheTreeSceneHoldsHimToItsEnd) {
    play.enter(rm_ruins08);
    std::set<Haunting> hauntings;  // two of them hang on a text's having enough lines
    const Texts texts = hurry_until([&] {
        // Collected while the scene plays, because the ghost is there for only part of it and the
        // lookup gives null otherwise. The set drops repeats and order, so the check covers which
        // hauntings occurred, not how often.
        if (auto* ghost = play.find<WispergaleOverworld>()) hauntings.insert(ghost->choose_step);
        return play.flag(flag_tree_step) == 3;
    });
    EXPECT_EQ(texts, by_route({21, 20, 20.1, 20.2, 20.3, 20.4, 20.5, 20.6}, {42, 42.1, 42.3}));
    const std::set with_flower{Haunting::drift_away, Haunting::fall_on_flower};
    EXPECT_EQ(hauntings, GetParam() ? with_flower : std::set{Haunting::take_fright});
    // He is let go while the flower sinks, for the 25 frames that it takes.
    EXPECT_EQ(play.player().position(), (Point{GetParam() ? 375.0 : 300.0, 240}));
    EXPECT_TRUE(play.player().move);
    EXPECT_EQ(play.game().camera.cameratype, CameraType::follow);
}

TEST_P(InnerTemple, SheLetsGoOfHisHandAndHerFacingAlike) {
    play.enter(rm_ruins10, Point{309, 270});
    // The scene frame of the moment under test, which comes 45 frames later without the flower.
    // The checks stand 10 frames before it and 20 after.
    const int she_breaks_down = GetParam() ? 570 : 615;
    play.read_until([&] { return play.scene_frame() == she_breaks_down - 10; });
    auto* caretaker = play.find<VelisaOverworld>();
    ASSERT_NE(caretaker, nullptr);
    // Set shortly before she breaks down, so that the scene itself has to undo it. The pointer is
    // used again after the next read, so she must stay the same object until then.
    caretaker->direction_control = true;  // as if something had held it
    play.read_until([&] { return play.scene_frame() == she_breaks_down + 20; });
    EXPECT_TRUE(caretaker->on_path());
    EXPECT_EQ(caretaker->dir, Facing::left);  // down the row, away from the Door
}

TEST_P(InnerTemple, TheCorridorLoopsEitherWayUntilTheGhostComes) {
    for (const Key way : {Key::right, Key::left}) {
        // A new play for each direction, because the count of passes and the battle set by the
        // first walk would spoil the second. The fixture's own play is not used here.
        StoryPlay walk;
        walk.flag(flag_flower_alive) = GetParam() ? 1 : 0;
        walk.enter(rm_ruins09);
        walk.hold(way);
        const Texts texts = walk.watch_until([&] { return find_player(walk.game()) == nullptr; });
        EXPECT_EQ(texts, by_route({22, 22.1, 22.2, 22.3, 22.4}, {}));
        EXPECT_EQ(walk.game().battle.battleset, BattleSet::wispergale);
        EXPECT_EQ(walk.flag(flag_doorway_passes), 6);
    }
}

TEST_P(InnerTemple, TheGhostTakesHisLeaveAndOnlyTheFlowerBarsTheWayOn) {
    play.flag(flag_ghost_step) = 2;
    play.enter(rm_ruins09, Point{286, 130});
    EXPECT_EQ(play.watch_until([&] { return play.flag(flag_ghost_step) == 3; }),
              by_route({23, 23.1, 23.2, 29, 29.2, 29.3}, {23, 23.1, 23.2}));
    EXPECT_EQ(play.find<WispergaleOverworld>(), nullptr);

    play.hold(Key::right);
    // Either outcome ends the wait, a text that bars the way or a change of room, and the check
    // after it tells which one it was.
    play.wait_until([&] { return play.text() != nullptr || play.game().room() != rm_ruins09; });
    EXPECT_EQ(play.game().room(), GetParam() ? rm_ruins09 : rm_ruins9_5);
}

TEST_P(InnerTemple, SheTreadsTheLastPlateOnce) {
    play.enter(rm_ruins9_5);
    EXPECT_EQ(hurry_until([&] { return play.game().room() == rm_ruins10; }),
              (Texts{41, 41.1, 41.15, 41.2, 41.3, 41.4}));
    play.wait(10);
    // Entered again in the same play, so the flags of the first visit still stand and the walk
    // must now pass without a single text.
    play.enter(rm_ruins9_5, Point{300, 155});
    EXPECT_EQ(hurry_until([&] { return play.game().room() == rm_ruins10; }), Texts{});
}

TEST_P(InnerTemple, SheSeizesHimAndFleesForGood) {
    play.enter(rm_ruins10);
    Texts expected{32, 32.1, 32.11, 32.12, 32.2, 32.25, 32.3, 32.4, 32.5, 32.6};
    // The routes share the first ten texts and part only at the end, which makes fourteen with the
    // flower and eleven without.
    for (const double text : by_route({32.7, 32.75, 32.8, 32.9}, {32.75})) expected.push_back(text);
    EXPECT_EQ(hurry_until([&] { return play.flag(flag_ruins10_scene) == 1; }), expected);
    EXPECT_TRUE(play.player().visible && play.player().move);

    play.enter(rm_ruins10, Point{309, 213});
    EXPECT_EQ(play.find<VelisaOverworld>(), nullptr);
    play.hold(Key::up);
    play.wait_until([&] { return play.game().room() == rm_Credits; }, 60);
}

// Bool supplies false and true, so each TEST_P above runs on both routes.
INSTANTIATE_TEST_SUITE_P(BothRoutes, InnerTemple, testing::Bool());

// The flower's flag is not set here, so the test relies on a new StoryPlay starting with the
// flower alive.
TEST(WickTree, HeMayWalkOnlyWhileTheFlowerSinks) {
    // Off towards every part of the floor that he can reach in that time.
    for (const std::vector<Key>& ways : std::vector<std::vector<Key>>{{Key::down, Key::right},
                                                                      {Key::up, Key::right},
                                                                      {Key::up, Key::left},
                                                                      {Key::down, Key::left}}) {
        StoryPlay play;
        play.enter(rm_ruins08);
        play.read_until([&] { return play.scene_frame() == 553; });
        const Point stood = play.player().position();
        for (const Key way : ways) play.hold(way);
        int free_frames = 0;
        // The limit of 40 frames lets a scene that never finishes fail the checks below instead of
        // hanging. Freedom and flower are compared before the wait, so both belong to the same
        // frame.
        for (int frame = 0; frame < 40 && play.flag(flag_tree_step) != 3; ++frame) {
            const bool sinking = play.find<SpriggOverworld>() != nullptr;
            EXPECT_EQ(play.player().move, sinking) << play.scene_frame();
            free_frames += sinking ? 1 : 0;
            play.wait();
        }
        EXPECT_EQ(free_frames, 25);
        EXPECT_GT(distance(play.player().position(), stood), 40);
        // Still on the area, so the scene has gone on to its end and not begun again.
        EXPECT_EQ(play.flag(flag_tree_step), 3);
        EXPECT_EQ(play.text(), nullptr);
        EXPECT_TRUE(play.player().move);
    }
}

// The ghost's coming lets the music go, and from then on it dies away by the frame, through texts.
TEST(WickTree, TheMusicDiesAwayFromTheGhostsComing) {
    StoryPlay play;
    play.enter(rm_ruins08);
    play.read_until([&] { return play.find<WispergaleOverworld>() != nullptr; });
    const Stream music = play.game().music.stream;
    for (int frame = 1; frame <= 60; ++frame) {
        // The first check comes before any wait, so the gain must already have dropped once in the
        // frame that brings the ghost: 0.995 then, and 0.7 at the sixtieth check.
        EXPECT_NEAR(play.game().audio.gain(music), 1 - 0.005 * frame, 1e-9) << frame;
        play.wait();
    }
}

TEST(WickTree, TheSceneLetsGoOfHisStepsOnlyIfTheFlowerOutlivesTheFall) {
    for (const bool flower_stays : {true, false}) {
        StoryPlay play;
        play.enter(rm_ruins08);
        play.read_until([&] { return play.scene_frame() == 440; });
        // Removed in mid-scene rather than by the flag, which would have played the other route's
        // scene from the start. Eleven frames later the cutscene must still hold him.
        if (!flower_stays) play.world().destroy_all<SpriggOverworld>();
        play.read_until([&] { return play.scene_frame() == 451; });
        EXPECT_EQ(play.game().overworld.cutscene, !flower_stays);
    }
}

TEST(WickTree, WithoutTheFlowerSheWatchesHimComeAndThenTheTree) {
    StoryPlay play;
    play.flag(flag_flower_alive) = 0;
    play.enter(rm_ruins08);
    // Frames 29 and 30 pin her turn to the right to a single frame. The first entry spells out
    // std::pair because the element type is deduced from it; the bare braces after it cannot
    // supply one.
    for (const auto& [frame, way] : {std::pair{29, Facing::up},
                                     {30, Facing::right},
                                     {180, Facing::up},
                                     {400, Facing::right}}) {
        play.read_until([&] { return play.scene_frame() == frame; });
        EXPECT_EQ(play.find<VelisaOverworld>()->dir, way) << frame;
    }
}

TEST(LastScene, HeKeepsFacingHerAsSheBreaksDown) {
    StoryPlay play;
    play.enter(rm_ruins10, Point{309, 270});
    for (const int frame : {331, 360, 390}) {
        // Whatever turned him away in the meantime.
        play.read_until([&] {
            // The condition also does the turning. He is made to face up at frame 330, for
            // instance, so if he faces left at 331 the scene must have turned him in that very
            // frame.
            if (play.scene_frame() == frame - 1) play.player().dir = Facing::up;
            return play.scene_frame() == frame;
        });
        EXPECT_EQ(play.player().dir, Facing::left) << frame;
    }
}

TEST(LastScene, TheFlowerSeesHerOffWhileItsLastWordIsOpen) {
    StoryPlay play;
    play.enter(rm_ruins10, Point{309, 270});
    play.read_until([&] { return play.text() != nullptr && play.text()->pointer == 32.9; });
    for (int frame = 0; frame < 5; ++frame) {
        const auto* flower = play.find<SpriggOverworld>();
        // ASSERT leaves the test at once, so the lines below never follow a null pointer.
        ASSERT_NE(flower, nullptr);
        EXPECT_EQ(flower->sprite, spr_SpriggMainOverworldLeft);
        EXPECT_EQ(flower->image_speed, 0.33);
        EXPECT_FALSE(play.game().overworld.cutscene);
        EXPECT_FALSE(play.game().overworld.player_move_cutscene);
        play.wait();
    }
    EXPECT_EQ(play.scene_frame(), 690);
}

}  // namespace
}  // namespace vexmoor
