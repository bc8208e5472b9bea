/*
 * Plays short scripted scenes and checks how the figures on the map respond: which key presses
 * reach them, where they face, which picture they show and how long they stay. Each test makes its
 * own StoryPlay, stages a room, sets story flags where they matter, then presses keys or starts a
 * dialogue and steps the frames. Many expectations are exact frame counts returned by wait_until,
 * so a change to an animation's speed or a path shows up here as a failed number.
 */
#include "assets/sprites/figures.h"

#include <gtest/gtest.h>

#include "../scenes/story_play.h"
#include "area/figures/grab.h"
#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/figures/wispergale.h"
#include "assets/paths.h"
#include "assets/sounds.h"
#include "overworld/room_swap.h"

namespace vexmoor {
namespace {

TEST(Figures, TurnToAnswerAndBackButLeaveTheMenusConfirmAlone) {
    for (const char* kind : {"SpriggOverworld", "VelisaOverworld"}) {
        StoryPlay play;
        // The figure starts with dir 2, which has to be Facing::up again once its text is read.
        play.stage({{kind, {117, 100}, {}, {{"pointer", 9.1}, {"dir", 2.0}}}});
        const auto& figure = *play.find<Figure>();
        play.press(Key::c);
        play.press(Key::down);
        play.press(Key::z);
        // The menu is open at this point, so z belongs to it and the figure must stay silent.
        EXPECT_EQ(play.text(), nullptr) << kind;
        // Backs out of the menu so that the next z can reach the figure.
        play.press(Key::x);
        play.press(Key::x);

        play.press(Key::z);
        // The text that starts is the one named by the pointer property.
        EXPECT_EQ(play.next_text(), 9.1) << kind;
        EXPECT_EQ(figure.dir, Facing::left) << kind;
        play.read_text();
        EXPECT_EQ(play.text(), nullptr) << kind;
        EXPECT_EQ(figure.dir, Facing::up) << kind;
    }
}

TEST(Figures, LeaveTheSaveMenusConfirmAlone) {
    StoryPlay play;
    play.stage({{"SavePoint", {100, 100}}});
    play.press(Key::z);
    play.read_text();
    ASSERT_TRUE(play.game().dialogue.savemenu);
    // Spawned once the save menu is already open, so the first z cannot have gone to this figure
    // instead of the save point.
    play.world().spawn<SpriggOverworld>({117, 100}).pointer = 9.1;
    play.press(Key::z);  // saves
    EXPECT_EQ(play.text(), nullptr);
    play.press(Key::z);  // closes
    // The press that closes the menu must not start a talk as well.
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_FALSE(play.game().dialogue.savemenu);
}

TEST(DummyOnTheMap, StartsItsBattleOnlyWhenTheLessonIsDue) {
    // Each row gives the flower flag, the step and whether a battle is due. With the flag at 1,
    // step 3 is too early and step 4 is right; with the flag at 0, step 0 is right and step 5 is
    // not.
    for (const auto& [flower_alive, step, starts] :
         std::initializer_list<std::tuple<int, int, bool>>{
             {1, 3, false}, {1, 4, true}, {0, 0, true}, {0, 5, false}}) {
        StoryPlay play;
        play.stage({{"OverworldDummy", {100, 100}}});
        play.flag(flag_flower_alive) = flower_alive;
        play.flag(flag_ruins02_step) = step;
        play.press(Key::z);
        EXPECT_EQ(play.world().any<BattleEntry>(), starts) << flower_alive << ' ' << step;
        // An entry into some other battle would pass the check above, so the chosen battle set is
        // compared too.
        EXPECT_EQ(play.game().battle.battleset == BattleSet::dummy, starts);
    }
}

TEST(Flower, RisesThroughItsOwnLinesAndSinksOnlyAfterThem) {
    StoryPlay play;
    play.stage({}, {100, 100}, rm_ruins02);
    play.flag(flag_ruins02_step) = 3;
    const auto& flower = raise_flower(play.game(), {200, 100});
    dialogexec(play.game(), 9);
    // The limit of 30 leaves some room, but the rise itself has to take exactly 22 frames.
    EXPECT_EQ(play.wait_until([&] { return flower.standing(); }, 30), 22);
    play.wait_until([&] { return flower.frame() == 1; }, 100);
    play.read_text();
    // Reading to the end moves the step from 3 to 3.1, a fraction that marks progress within a
    // step.
    EXPECT_EQ(play.flag(flag_ruins02_step), 3.1);
    // Asks the world rather than the reference, because the object that flower refers to ceases to
    // exist here.
    play.wait_until([&] { return play.find<SpriggOverworld>() == nullptr; }, 25);
}

TEST(Flower, SinksOnceItsRoomIsDoneAndInTheInfirmaryKeepsItsPicture) {
    struct Case {
        Room room;
        NumberFlag entry;
        double value;
        bool sinks;
    };
    // The first two rows differ in the ghost step alone: at 1 the flower sinks, at 2 it stays.
    for (const Case one : {Case{rm_ruins04, flag_ghost_step, 1, true},
                           {rm_ruins04, flag_ghost_step, 2, false},
                           {rm_ruins05, flag_first_battle, 6, true},
                           {rm_ruins07, flag_ruins07_step, 2, true}}) {
        SCOPED_TRACE(name_of(one.room));
        StoryPlay play;
        play.stage({{"SpriggOverworld", {200, 100}}}, {100, 100}, one.room);
        play.flag(flag_infirmary_step) = 3;
        play.flag(one.entry) = one.value;
        // The flags were set after staging, so the flower needs a frame to act on them.
        play.wait();
        const auto& flower = *play.find<SpriggOverworld>();
        EXPECT_EQ(flower.destroyself(), one.sinks);
        // Of the four rows just the first expects a custom sprite; the flowers that sink in the
        // other two rooms keep their usual picture.
        EXPECT_EQ(flower.customsprite, one.sinks && one.room == rm_ruins04);
    }
}

TEST(Caretaker, FacesAlongHerPathAndFadesAtTheExit) {
    StoryPlay play;
    play.stage({marker("NextRoom", {500, 250, 600, 300})});
    auto& caretaker = play.world().spawn<VelisaOverworld>({266, 238});
    // She is turned up first, so that the downward picture three frames later must come from the
    // path.
    caretaker.face(Facing::up);
    caretaker.walk(path_velisa_8_01);
    play.wait(3);
    EXPECT_EQ(caretaker.sprite, spr_VelisaMainOverworld_Down);
    play.wait(20);
    EXPECT_EQ(caretaker.sprite, spr_VelisaMainOverworld_Right);
    play.wait_until([&] { return caretaker.image_alpha < 1; }, 100);
    // Counted from the first frame in which she is seen to be partly transparent.
    EXPECT_EQ(play.wait_until([&] { return play.find<VelisaOverworld>() == nullptr; }), 9);
}

TEST(Caretaker, MovesHerMouthPinsHerTextsAndHasTheFlowerComeUpOnce) {
    StoryPlay play;
    play.stage({{"VelisaOverworld", {300, 100}}});
    auto& caretaker = *play.find<VelisaOverworld>();
    caretaker.textbox_control = true;
    caretaker.textbox_down = false;
    dialogexec_executable(play.game(), 15.3);
    play.wait(90);
    EXPECT_TRUE(play.text()->is_at_top());
    // Counted rather than found, so that a cue acting on more than one frame would show up as a
    // second flower.
    ASSERT_EQ(play.world().count<SpriggOverworld>(), 1);
    EXPECT_EQ(play.find<SpriggOverworld>()->position(), (Point{120, 145}));
    play.wait_until([&] { return caretaker.frame() == 1; }, 100);
    EXPECT_EQ(caretaker.sprite, spr_VelisaTalkOverworld_Down);
    play.read_text();
    EXPECT_EQ(caretaker.sprite, spr_VelisaMainOverworld_Down);
}

TEST(Caretaker, LungesOnHerCueAndHoldsThePlayerUpUntilSheLetsGo) {
    StoryPlay play;
    play.stage({{"VelisaOverworld", {40, 100}}});
    play.flag(flag_sweater_worn) = 1;
    const auto& caretaker = *play.find<VelisaOverworld>();
    dialogexec_executable(play.game(), 32.6, Skip::forbidden);
    play.wait(150);
    ASSERT_EQ(play.world().count<VelisaDallowGrab>(), 1);
    auto& grab = *play.find<VelisaDallowGrab>();
    // She was staged at x 40, so the lunge has carried her 36 to the right.
    EXPECT_EQ(caretaker.x, 76);
    EXPECT_EQ(grab.sprite, spr_VelisaDallowGrab_Classic);
    EXPECT_EQ(grab.frame(), 8);
    // The expression is false only if both are hidden, which they must be for as long as the grab
    // exists.
    EXPECT_FALSE(play.player().visible || caretaker.visible);
    grab.let_go();
    // The grab's picture goes on from frame 8 and has reached 15 after these frames.
    play.wait(30);
    EXPECT_EQ(grab.frame(), 15);
    grab.destroy();
    EXPECT_TRUE(play.player().visible && caretaker.visible);
}

TEST(Caretaker, IsNowAndThenCaughtLeavingButOnlyFromBehind) {
    StoryPlay play;
    const auto sightings = [&](Room from) {
        int seen = 0;
        // What is staged in a room is still there on the next visit, so both rooms are set up once
        // and then visited a hundred times.
        play.stage({}, {600, 100}, from);
        play.stage({{"VelisaLeavingRoom", {100, 100}}}, {600, 100}, rm_ruins05_5);
        for (int visit = 0; visit < 100; ++visit) {
            play.enter(from);
            // The result depends on the room just left, so each visit starts in that room and goes
            // through a real swap.
            start_room_swap(play.game(), rm_ruins05_5, RoomChange::backward);
            play.wait(30);
            seen += play.world().count<VelisaOverworld>();
        }
        return seen;
    };
    EXPECT_EQ(sightings(rm_ruins05), 0);
    // Accepts 1 to 19 sightings in 100 visits: about one in ten, but not none.
    EXPECT_NEAR(sightings(rm_ruins06), 10, 9);
}

TEST(Ghost, EachAppearanceEndsByItself) {
    StoryPlay play;
    play.stage({{"SpriggOverworld", {266, 234}}}, {300, 240});
    // Returns how many frames the ghost exists, from its spawning until the world no longer finds
    // it.
    const auto lifetime = [&](Haunting haunting, Point at) {
        play.world().spawn<WispergaleOverworld>(at, haunting);
        return play.wait_until([&] { return play.find<WispergaleOverworld>() == nullptr; });
    };
    EXPECT_EQ(lifetime(Haunting::drift_away, {330, 140}), 89);
    EXPECT_EQ(lifetime(Haunting::take_fright, {350, 140}), 125);
    EXPECT_GT(lifetime(Haunting::fall_on_flower, {266, 190}), 120);
    // The count covers all three appearances, so the first two must not have made this sound.
    EXPECT_EQ(play.game().audio.times_played(snd_Damage), 1);
    EXPECT_EQ(play.find<SpriggOverworld>()->sprite, spr_SpriggMainOverworldShocked);
}

TEST(FlitternOnTheMap, AnswersFromBelowAndHoldsThePlayerUntilItHasTurnedAway) {
    StoryPlay play;
    play.stage({{"FlitternMainOverworld", {100, 100}}}, {100, 86});
    // Pressed from above, where the figure does not answer and the player stays free to move.
    play.press(Key::z);
    EXPECT_TRUE(play.player().move);

    play.player().move_to({100, 113});
    play.press(Key::z);
    EXPECT_EQ(play.wait_until([&] { return play.text() != nullptr; }, 60), 47);
    play.read_text();
    play.hold(Key::down);
    play.wait_until([&] { return play.flag(flag_flittern_met) == 1; }, 45);
    // Down has been held since the text was read, so an unchanged y shows that the player was kept
    // still until the flag was set.
    EXPECT_EQ(play.player().y, 113);
    EXPECT_TRUE(play.player().move);
}

}  // namespace
}  // namespace vexmoor
