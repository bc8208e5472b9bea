/*
 * Plays the first rooms of the story by key presses and checks which texts open, how long the
 * scenes run and which flags they leave behind. Each test builds its own StoryPlay, so no flag
 * carries over. A test that takes up the story later sets its flags before the room is entered or
 * the marker is staged, then walks into the scene. Texts are told apart by their pointer numbers
 * and times are counted in frames, so a scene that starts or turns a few frames off fails here.
 */
#include <gtest/gtest.h>

#include "area/puzzles/gate.h"
#include "area/scenes/scene.h"
#include "area/scenes/trigger_activate.h"
#include "assets/sprites/figures.h"
#include "story_play.h"

namespace vexmoor {
namespace {

TEST(Opening, TheFirstTextsAreMetOnceEachOnTheWayToTheFlower) {
    StoryPlay play;
    EXPECT_EQ(play.walk_into_text(Key::right), 1);
    play.read_text();
    // Walks on and back over the same ground; a text that could open twice would be open by the
    // end.
    play.hold_for(Key::right, 20);
    play.hold_for(Key::left, 20);
    EXPECT_EQ(play.text(), nullptr);

    play.enter(rm_SpriggRoom);
    EXPECT_EQ(play.walk_into_text(Key::up), 2);
    play.read_text();
    EXPECT_EQ(play.walk_into_text(Key::up), 3);
}

TEST(Opening, TheFlowerTurnsAndIsStartledWhileThePlayerIsHeld) {
    StoryPlay play;
    // At 2 the walk up meets text 3 straight away, without the text 2 that a fresh game shows
    // first.
    play.flag(flag_flower_intro) = 2;
    play.enter(rm_SpriggRoom);
    ASSERT_EQ(play.walk_into_text(Key::up), 3);
    const Point place = play.player().position();
    // A reference, so the lambdas below see the sprite and direction change from frame to frame.
    const auto& flower = *play.find<SpriggOverworld>();
    EXPECT_EQ(flower.sprite, spr_SpriggMainOverworldBack);

    play.read_text();  // which ends on the scene's second frame
    // Down stays held through the scene. Without a key pulling at him, the unchanged position
    // further down would not show that he is held.
    play.hold(Key::down);
    // wait_until gives the frames it took: 8 from the end of the reading to the turn, then 10 more
    // until text 4.
    EXPECT_EQ(play.wait_until([&] { return flower.dir == Facing::right; }), 8);
    EXPECT_EQ(play.wait_until([&] { return play.text() != nullptr; }), 10);
    EXPECT_EQ(play.text()->pointer, 4);
    play.wait(40);
    EXPECT_EQ(flower.sprite, spr_SpriggMainOverworldShocked);
    EXPECT_EQ(play.player().position(), place);

    play.read_text();
    EXPECT_EQ(play.flag(flag_flower_intro), 3);
    play.wait_until([&] { return play.game().room() == rm_Battle; }, 120);
    EXPECT_EQ(play.game().battle.battleset, BattleSet::sprigg);
}

TEST(Opening, ASparedFlowerTakesItsLeaveAndDoesNotComeBack) {
    StoryPlay play;
    play.flag(flag_flower_intro) = 3;
    play.wait(30);
    play.enter(rm_SpriggRoom, Point{160, 150});
    // Exactly one entry means that text 7 opened and nothing else did before the flower was gone.
    EXPECT_EQ(play.watch_until([&] { return play.find<SpriggOverworld>() == nullptr; }),
              std::vector{7.0});
    EXPECT_EQ(play.game().music.file, mus_SpriggTheme.file);
    EXPECT_TRUE(play.player().move);
    play.enter(rm_SpriggRoom);
    EXPECT_EQ(play.find<SpriggOverworld>(), nullptr);
}

TEST(Opening, AKilledFlowerIsSeenOnceAndLeavesOnlyItsPatch) {
    StoryPlay play;
    play.flag(flag_flower_intro) = 3;
    play.flag(flag_flower_alive) = 0;
    play.enter(rm_SpriggRoom, Point{160, 150});
    play.wait(10);
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_EQ(play.find<SpriggOverworld>()->sprite, spr_SpriggMainOverworldFaceless);

    // The second visit finds no flower, yet the patch can still be examined from here and gives
    // text 5.
    play.enter(rm_SpriggRoom, Point{160, 126});
    EXPECT_EQ(play.find<SpriggOverworld>(), nullptr);
    play.press(Key::z);
    EXPECT_EQ(play.next_text(), 5);
}

TEST(Opening, TheFlowerOpensTheGateBeforeThePlayerMayWalkOn) {
    StoryPlay play;
    play.enter(rm_RuinsGate);
    ASSERT_EQ(play.walk_into_text(Key::up), 7.5);
    const Point place = play.player().position();
    play.read_text();
    play.hold(Key::up);
    EXPECT_EQ(play.wait_until([&] { return play.flag(flag_gate) == gate_open; }), 28);
    play.wait_until([&] { return play.player().move; });
    // Up has been held all along, so an unchanged previous position in the first frame of free
    // movement shows that he took no step before the scene let go of him.
    EXPECT_EQ(play.player().previous, place);
    EXPECT_TRUE(play.find<SpriggOverworld>()->destroyself());
    play.wait_until([&] { return play.game().room() == rm_ruins02; }, 90);
}

TEST(Opening, WithoutTheFlowerALeverOpensTheGate) {
    StoryPlay play;
    play.flag(flag_flower_alive) = 0;
    play.enter(rm_RuinsGate);
    EXPECT_EQ(play.find<SpriggVineGateRoom>(), nullptr);
    // Ninety frames is also the limit for walking out in the test above; here the closed gate
    // keeps him in the room.
    play.hold_for(Key::up, 90);
    EXPECT_EQ(play.game().room(), rm_RuinsGate);
    play.hold_for(Key::right, 19);
    play.hold_for(Key::up, 10);
    play.press(Key::z);
    EXPECT_EQ(play.flag(flag_gate), gate_open);
}

TEST(TriggerActivate, AnOpenMenuSuspendsTheSceneUnderThePlayer) {
    StoryPlay play;
    // With the flag at 1 no text is due while the menu opens. Setting it to 0 under the open menu
    // makes text 1 due, and it must wait until x closes the menu.
    play.flag(flag_flower_intro) = 1;
    play.stage({marker("TriggerActivate", {80, 80, 140, 140}, {{"trigger", 2.0}})});
    play.press(Key::c);
    play.flag(flag_flower_intro) = 0;
    play.wait(5);
    EXPECT_EQ(play.text(), nullptr);
    play.press(Key::x);
    EXPECT_EQ(play.next_text(), 1);
}

}  // namespace
}  // namespace vexmoor
