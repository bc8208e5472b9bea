/*
 * Follows the story from the practice ward over the first battle to the infirmary and its side
 * rooms, checking that each flag value leads to the right texts. Most tests loop over cases and
 * build a new StoryPlay for each, set the flags, and only then enter the room, often at a given
 * point to skip the walk. Texts lists are compared whole and in order, so a missing, extra or
 * repeated text fails. Where a scene must happen only once, the room is entered again and has to
 * stay silent.
 */
#include <optional>

#include <gtest/gtest.h>

#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "area/scenes/story_play.h"
#include "assets/sprites/figures.h"
#include "core/saving.h"
#include "dialogue/question_box.h"

namespace vexmoor {
namespace {

using Texts = std::vector<double>;

TEST(PracticeWard, TheFlowerLeadsFromThePlatesToTheDummyAndKeepsHimThere) {
    StoryPlay play;
    play.enter(rm_ruins02);
    EXPECT_EQ(play.walk_into_text(Key::up), 8);
    play.read_text();

    play.player().move_to({290, 80});
    // The same spot is examined twice: text 10 the first time, 6 the second.
    for (const double expected : {10, 6}) {
        play.press(Key::z);
        EXPECT_EQ(play.next_text(), expected);
        play.read_text();
    }

    // Sets the plates as done rather than treading them; standing at the next point then brings
    // text 9.
    play.flag(flag_ruins02_plates) = 6;
    play.player().move_to({354, 80});
    EXPECT_EQ(play.next_text(), 9);
    play.read_text();
    play.hold_for(Key::down, 10);
    EXPECT_EQ(play.walk_into_text(Key::right), 11);
    play.read_text();
    // Once text 11 has been read, trying to leave either way opens 13, and does so again on the
    // second try.
    for (const Key way : {Key::left, Key::right}) {
        EXPECT_EQ(play.walk_into_text(way), 13);
        play.wait(3);
        play.read_text();
    }
    EXPECT_EQ(play.flag(flag_ruins02_step), 4);
}

TEST(PracticeWard, AFlowerThatHasToComeUpFirstStillPraisesThePlates) {
    StoryPlay play;
    play.flag(flag_ruins02_step) = 1;
    play.flag(flag_ruins02_plates) = 6;
    play.enter(rm_ruins02, Point{354, 80});
    // Removes the flower that came with the room, so the scene has to bring up its own before it
    // can speak.
    play.world().destroy_all<SpriggOverworld>();
    // Braces make a list with the single text 9, not a list of nine zeros.
    EXPECT_EQ(play.watch_until([&] { return play.flag(flag_ruins02_step) == 3.1; }), Texts{9});
    EXPECT_TRUE(play.player().move);
}

TEST(PracticeWard, TheFlowerRemarksOnceOnHowTheDummyFared) {
    struct Case {
        double step, rating;
        Texts texts;
        double step_after;
    };
    // At step 5.9 the rating picks the remark and the step moves to 6. At step 5 the text is 12
    // and the step goes to 10, while a flag already at 10 brings no text and stays as it is.
    for (const Case& after : std::vector<Case>{{5.9, 0, {12.6, 12.65}, 6},
                                               {5.9, 1, {12.7}, 6},
                                               {5.9, 2, {12.8}, 6},
                                               {5, 3, {12}, 10},
                                               {10, -1, {}, 10}}) {
        StoryPlay play;
        play.flag(flag_ruins02_step) = after.step;
        play.flag(flag_dummy_rating) = after.rating;
        // The second pass enters again with the flags the first one left and expects silence.
        for (const Texts& expected : {after.texts, Texts{}}) {
            play.enter(rm_ruins02, Point{590, 140});
            play.hold(Key::right);
            // The goal lies more than 110 to the right of the entry point, so he has to walk past
            // the place of the remark.
            EXPECT_EQ(play.watch_until([&] { return play.player().x > 700; }), expected)
                << after.rating;
            play.release(Key::right);
        }
        EXPECT_EQ(play.flag(flag_ruins02_step), after.step_after);
    }
}

// The dummy's head lies where its sign overlaps the one about the dummy, and wins there.
TEST(PracticeWard, TheDummysHeadSaysWhatBecameOfIt) {
    struct Case {
        double step;
        std::optional<double> text;  // none: nothing to read there
    };
    // An empty optional means that no text opens. The -1 is a real pointer, the one of the blank
    // line, so it could not serve as a mark for none.
    for (const Case& after : std::vector<Case>{{5, {}}, {6, 14.2}, {10, -1}, {11, 14.2}}) {
        StoryPlay play;
        play.flag(flag_ruins02_step) = after.step;
        play.enter(rm_ruins02, Point{587, 125});
        play.wait(2);
        play.press(Key::z);
        play.wait(2);
        const Textbox* box = play.text();
        // Stops the test if only one of the two is there; past the next line both can be read.
        ASSERT_EQ(box != nullptr, after.text.has_value()) << after.step;
        if (box == nullptr) continue;
        EXPECT_EQ(box->pointer.value(), *after.text) << after.step;
        // shown() gives what has been typed so far, so the line must be complete before it is
        // compared.
        play.wait_until([&] { return play.text()->typing.typed(); });
        if (*after.text == -1) {
            EXPECT_EQ(play.shown(), " ");  // a blank line
        }
        play.read_text();
    }
}

TEST(FirstBattle, ThePlanksAreAmbushedUntilItHasBeenFought) {
    // Outcome 0 means not yet fought, so the planks lead into battle; with -2 the same walk
    // reaches rm_ruins05.
    for (const auto& [outcome, next] : {std::pair{0, rm_Battle}, {-2, rm_ruins05}}) {
        StoryPlay play;
        play.flag(flag_first_battle) = outcome;
        play.enter(rm_ruins04_5);
        play.hold(Key::right);
        play.wait_until([&] { return play.game().room() != rm_ruins04_5; });
        EXPECT_EQ(play.game().room(), next);
    }
}

TEST(FirstBattle, TheFlowerAsksHowItWent) {
    // An outcome of 0 gets the same text as -1.
    for (const auto& [outcome, text] : {std::pair{-1, 18.0}, {1, 18.1}, {-2, 18.2}, {0, 18.0}}) {
        StoryPlay play;
        play.flag(flag_first_battle) = outcome;
        play.enter(rm_ruins05);
        EXPECT_EQ(play.next_text(), text);
        play.read_text();
        play.wait_until([&] { return play.find<SpriggOverworld>() == nullptr; }, 40);
        // The flag ends above 5, clear of the values from -2 to 1 that it can start with here.
        EXPECT_GT(play.flag(flag_first_battle), 5);
    }
}

TEST(Infirmary, SheMakesHerRoundOnBothRoutes) {
    for (const bool alive : {true, false}) {
        StoryPlay play;
        play.flag(flag_flower_alive) = alive ? 1 : 0;
        play.enter(rm_ruins04);
        play.hold(Key::right);
        // The extra parentheses keep the commas of the lists from being taken as further arguments
        // of the macro.
        EXPECT_EQ(play.watch_until([&] { return play.flag(flag_infirmary_step) == 3; }),
                  alive ? (Texts{15, 15.1, 15.2, 15.3, 15.4, 15.5})
                        : (Texts{16, 16.1, 16.2, 16.3, 16.4}));
        play.release(Key::right);
        // Time for both figures to leave and for the room's music to return.
        play.wait(130);
        EXPECT_EQ(play.find<VelisaOverworld>(), nullptr);
        EXPECT_EQ(play.find<SpriggOverworld>(), nullptr);
        EXPECT_EQ(play.game().music.file, "music/mus_Temples.ogg");
    }
}

TEST(Infirmary, TheFlowerStopsHimAtTheEmptyBagWhenHeComesOverTheBridge) {
    StoryPlay play;
    play.flag(flag_infirmary_step) = 3;
    play.flag(flag_ghost_step) = 3;
    play.enter(rm_InfirmaryWisperBridge, Point{60, 230});
    // Walking down from here leads into rm_ruins04, where the scene takes place.
    play.hold(Key::down);
    EXPECT_EQ(play.watch_until([&] { return play.flag(flag_ghost_step) == 4; }),
              (Texts{26, 26.1, 26.2}));
    EXPECT_TRUE(play.player().move);
}

TEST(Infirmary, AtTheEmptyBagTheFlowerWearsOnlyWhatTheSceneGivesIt) {
    StoryPlay play;
    play.flag(flag_infirmary_step) = 3;
    play.flag(flag_ghost_step) = 3;
    play.enter(rm_ruins04, Point{572, 240});
    std::vector<Sprite> pictures;
    // read_until calls this in every frame, also while texts are open, so no change of picture is
    // missed. A missing flower means not yet here while the list is empty, and gone again once it
    // is not.
    play.read_until([&] {
        const auto* flower = play.find<SpriggOverworld>();
        if (flower == nullptr) return !pictures.empty();
        EXPECT_TRUE(flower->customsprite || flower->destroyself());
        // Adds a picture only when it differs from the last, so one shown for many frames counts
        // once, while a later return to it counts again.
        if (pictures.empty() || pictures.back() != flower->sprite)
            pictures.push_back(flower->sprite);
        return false;
    });
    EXPECT_EQ(pictures, (std::vector{spr_SpriggMainOverworldRaise, spr_SpriggMainOverworld,
                                     spr_SpriggMainOverworldRight, spr_SpriggMainOverworldLeft,
                                     spr_SpriggMainOverworld, spr_SpriggMainOverworldRight,
                                     spr_SpriggMainOverworldSink}));
    EXPECT_EQ(play.flag(flag_ghost_step), 4);
}

TEST(Infirmary, BagsKeepTheTextsTheyAreDealtEvenFromAnOldSave) {
    StoryPlay play;
    play.flag(flag_infirmary_step) = 3;
    play.flag(flag_bag_text1) = 0;
    play.enter(rm_ruins04);
    Texts read;
    // Texts are dealt in the order of reading, not by place: the first bag gets 33, the second
    // 33.1, and going back to the first gives 33 again.
    for (const Point bag : {Point{378, 196}, Point{290, 196}, Point{378, 196}}) {
        play.player().move_to(bag);
        play.press(Key::z);
        read.push_back(play.next_text());
        play.read_text();
    }
    EXPECT_EQ(read, (Texts{33, 33.1, 33}));

    ASSERT_TRUE(save_game(play.game()));
    // Starting anew in between makes sure that the dealt texts come from the save and not from
    // what was still in memory.
    play.new_game();
    ASSERT_TRUE(load_game(play.game()));
    // A bag not read before gets the next text, 33.2, while the one at 290 keeps its 33.1.
    for (const auto& [x, text] : {std::pair{422.0, 33.2}, {290.0, 33.1}}) {
        play.enter(rm_ruins04, Point{x, 196});
        play.press(Key::z);
        EXPECT_EQ(play.next_text(), text);
        play.read_text();
    }
}

TEST(SideRooms, BrackleGivesFiveLeavesAndThenOnlyComplains) {
    StoryPlay play;
    play.enter(rm_MonsterCandyRoom, Point{160, 116});
    for (const double speech : {27.0, 27.4, 27.7, 28.0, 28.3}) {
        play.press(Key::z);
        EXPECT_EQ(play.next_text(), speech);
        // Reads on while any text is open, so the speech and what follows the question are
        // finished before the next press.
        play.watch_until([&] { return play.find<QuestionBox>() == nullptr; });
    }
    // The fifth slot is filled, which takes all five leaves.
    EXPECT_EQ(play.flag(flag_item1 + 4), "Healthy Leaf");
    play.press(Key::z);
    EXPECT_EQ(play.watch_until([&] { return play.player().move; }), Texts{36});
}

TEST(SideRooms, TheSpiderHasTheLastWordWhetherOrNotHeMadeASale) {
    for (const bool buys : {false, true}) {
        StoryPlay play;
        play.flag(flag_gold) = 20;
        play.enter(rm_InfirmaryWisperBridge, Point{290, 90});
        play.wait(2);
        if (buys) {
            play.press(Key::z);
            play.next_text();
            // next_text only waited for the text to open; it is read here, which is why 24.8 heads
            // the list.
            EXPECT_EQ(play.watch_until([&] { return play.player().move; }), (Texts{24.8, 25.2}));
        }
        play.player().move_to({60, 230});
        play.hold(Key::down);
        // On the way out he hears 25 after a sale and 24.5 without one, and exactly one of them.
        EXPECT_EQ(play.watch_until([&] { return play.game().room() == rm_ruins04; }),
                  Texts{buys ? 25 : 24.5});
    }
}

}  // namespace
}  // namespace vexmoor
