/*
 * Puts the offers to a staged player and checks the text that answers him, his gold, his slots and
 * the counters. ask() opens the question and waits until it is fully typed, because keys do not
 * answer before that; the test then presses its answer, and reply() takes the text that follows.
 * Flags last through a whole test, so later rows build on earlier ones.
 */
#include "items/offers.h"

#include <gtest/gtest.h>

#include "dialogue/question_box.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"
#include "pockets.h"

namespace vexmoor {
namespace {

using enum Key;

struct Offers : testing::Test {
    Offers() { play.stage({}); }
    // Only for an offer that opens a box. After the fifth leaf that one no longer does, and the
    // box looked up here would not be there.
    void ask(Offer offer) {
        questionbox(play.game(), offer);
        play.wait_until([&] { return play.world().find<QuestionBox>()->finished_dialog(); });
    }
    Pointer reply() {
        // Taken first, because reading the text to its end closes it.
        const Pointer said = play.text()->pointer;
        play.read_text();
        return said;
    }

    Play play;
};

TEST_F(Offers, TheTieIsSoldOnlyForEnoughGoldAndAFreeSlot) {
    struct Case {
        double gold;
        Pockets pockets;
        Pointer says;
        bool sold;
    };
    // The tie costs 20. The row that sells it must come last, as the purchase stays recorded for
    // any row after it.
    for (const Case& test :
         {Case{19, {}, -3, false}, Case{20, full_pockets(), -2, false}, Case{20, {}, 25.2, true}}) {
        play.flag(flag_gold) = test.gold;
        carry(play, test.pockets);
        ask(Offer::tie);
        press(play, {right, left, z});
        EXPECT_EQ(reply(), test.says);
        EXPECT_EQ(play.flag(flag_gold), test.sold ? 0 : test.gold);
        EXPECT_EQ(carried(play), test.sold ? Pockets{"Ripped Tie"} : test.pockets);
        EXPECT_EQ(play.flag(flag_tie_bought) == 1, test.sold);
        EXPECT_EQ(play.game().temple.boughtitem, test.sold);
    }
}

TEST_F(Offers, OnlyALeafThatIsTakenCounts) {
    play.flag(flag_leaves_taken) = 4;
    ask(Offer::leaf);
    press(play, {right, z});
    EXPECT_EQ(reply(), 28.5);

    carry(play, full_pockets());
    ask(Offer::leaf);
    play.press(z);
    EXPECT_EQ(reply(), -2);
    EXPECT_EQ(play.flag(flag_leaves_taken), 4);

    carry(play, {});
    ask(Offer::leaf);
    play.wait(20);  // by now the line itself would close on this press
    play.press(z);
    EXPECT_EQ(reply(), 28.4);
    EXPECT_EQ(play.flag(flag_leaves_taken), 5);
    EXPECT_EQ(carried(play), Pockets{"Healthy Leaf"});

    questionbox(play.game(), Offer::leaf);
    EXPECT_FALSE(play.world().any<QuestionBox>());
}

TEST_F(Offers, NoKeyAnswersBeforeTheQuestionIsTypedAndSkippingDoesNotCancel) {
    play.flag(flag_gold) = 10;
    questionbox(play.game(), Offer::juice);
    press(play, {z, z});
    play.hold(x);
    play.wait();
    play.hold(shift);  // on the very frame on which it becomes ready
    play.wait();
    ASSERT_TRUE(play.world().any<QuestionBox>());
    EXPECT_TRUE(play.world().find<QuestionBox>()->finished_dialog());

    // X has to come up first, or the next press would not be a new one; only then does it cancel.
    play.release(x);
    play.wait();
    play.press(x);
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_FALSE(play.world().any<DialogBoxDisplay>());
    EXPECT_TRUE(play.player().move);
    EXPECT_EQ(play.flag(flag_gold), 10);
}

TEST_F(Offers, ACancelPressedWithTheAnswerLetsItActAndThenClosesWhatItSays) {
    struct Case {
        Offer offer;
        Key choice;
        Pockets pockets_after;
        double leaves_after;
    };
    play.flag(flag_gold) = 30;
    // The leaf count runs on: the second row brings it to 1, and the No in the third leaves it
    // there.
    for (const Case& test :
         {Case{Offer::crossiant, left, {"Spider Crossiant"}, 0},
          Case{Offer::leaf, left, {"Healthy Leaf"}, 1}, Case{Offer::leaf, right, {}, 1}}) {
        carry(play, {});
        ask(test.offer);
        play.press(test.choice);
        // Both keys go down before a single wait, so the game sees them in the same frame.
        play.hold(z);
        play.hold(x);
        play.wait();
        play.release(z);
        play.release(x);
        play.wait();
        EXPECT_EQ(play.text(), nullptr);
        EXPECT_FALSE(play.world().any<QuestionBox>() || play.world().any<DialogBoxDisplay>());
        EXPECT_TRUE(play.player().move);
        EXPECT_EQ(carried(play), test.pockets_after);
        EXPECT_EQ(play.flag(flag_leaves_taken), test.leaves_after);
    }
    EXPECT_EQ(play.flag(flag_gold), 20);
}

TEST_F(Offers, ThePressThatSaysNoCannotAskAgain) {
    ask(Offer::crossiant);
    play.press(right);
    // Left down on purpose: the player is free again while the key that answered is still held.
    play.hold(z);
    play.wait();
    EXPECT_EQ(play.text(), nullptr);
    EXPECT_TRUE(play.player().move);
    EXPECT_FALSE(play.player().releaseenter);
}

}  // namespace
}  // namespace vexmoor
