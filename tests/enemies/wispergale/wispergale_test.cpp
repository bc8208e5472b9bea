/*
 * Plays real battles against one enemy by key presses and frame counts, then checks his entrance,
 * attacks, replies and finale against the state of the running game. The fixture starts the battle
 * and sits out the entrance, so a test built on it begins with the player's first command. A test
 * then spends that command, often with the coming attack pattern forced, waits for a frame of the
 * attack timer, and reads hits from the player's health. Where chance plays a part, a test repeats
 * over several seeds or forces the pattern.
 */
#include "enemies/wispergale/wispergale.h"

#include <set>

#include <gtest/gtest.h>

#include "assets/sprites/wispergale.h"
#include "battle/heart.h"
#include "bot/dodger.h"
#include "enemies/wispergale/attacks.h"
#include "enemies/wispergale/body.h"
#include "enemies/wispergale/stagecraft.h"
#include "support/battle_play.h"
#include "support/slash_shot.h"

namespace vexmoor {
namespace {

// Positions in the ACT list, as act() takes them; the check test uses position 0 directly.
constexpr int cheer = 1;
constexpr int joke = 2;

// Centre of a lane, numbered 0 to 4 from the left and 26 apart: lane 0 is at 268, lane 2 at 320
// and lane 4 at 372.
constexpr double lane_x(long lane) { return 268.0 + 26.0 * static_cast<double>(lane); }

class Ghost : public BattlePlay {
public:
    // The entrance counts as a turn of its own, so attackcount is already 1 when a test makes its
    // first move.
    explicit Ghost(std::uint64_t seed = 1) : BattlePlay({.seed = seed}) {
        start(BattleSet::wispergale);
        sit_out_turn();
    }

    WispergaleBody& body() const { return *world().find<WispergaleBody>(); }
    HeartMain& heart() const { return *handler().heart(); }

    long marked_lane() const {
        // The order must match lane_x, because the position of the body's sprite in this list is
        // the lane number. A sprite that is not listed gives 5, which is no lane.
        constexpr std::array strikes{
            spr_WispergaleBattleTentacleAttack_Left, spr_WispergaleBattleTentacleAttack_MidLeft,
            spr_WispergaleBattleTentacleAttack_Middle, spr_WispergaleBattleTentacleAttack_MidRight,
            spr_WispergaleBattleTentacleAttack_Right};
        return std::ranges::find(strikes, body().sprite) - strikes.begin();
    }

    // Spends the player's command on a spare, which deals no blow, while the pattern is forced,
    // and then skips the replies so that the attack can run.
    void face(Wispergale::Pattern pattern) {
        with_pattern(pattern, [&] { spare(); });
        skip_replies();
    }
    // Three cheers, each followed by a full turn of his, have to come before the joke. The turn
    // after the joke is left running, so the caller picks up at the start of the finale.
    void bring_on_finale() {
        for (int i = 0; i < 3; ++i) {
            act(cheer);
            sit_out_turn();
        }
        act(joke);
        skip_replies();
    }
    // Counts from the start of the current attack, not from the call, and returns without waiting
    // if that frame has already passed.
    void wait_for_frame(int frame) {
        wait_until([&] { return turn().attacktimer >= frame; });
    }
    // Sets all four arrows on each call, so a direction from an earlier frame does not stay held.
    // A zero on one axis releases both of its keys.
    void steer(Point way) {
        game().input.set_key(Key::left, way.x < 0);
        game().input.set_key(Key::right, way.x > 0);
        game().input.set_key(Key::up, way.y < 0);
        game().input.set_key(Key::down, way.y > 0);
    }
    // The next box may not be open yet, so this waits for one before reading it.
    void read_next_text() {
        wait_until([&] { return text() != nullptr; });
        read_text();
    }
    // Past his reply and straight up into the goo band, which ends his turn early; the drips are
    // swept away so that they cannot hurt on the way.
    void rush_into_the_goo() {
        hold(Key::x);
        skip_replies();
        release(Key::x);
        hold(Key::up);
        wait_until([&] {
            world().destroy_all<WispergaleEctoplasmDrip>();
            return !turn().attackstart;
        });
        release(Key::up);
    }
};

TEST(Wispergale, TheMenuAndTheMusicWaitForHisEntrance) {
    BattlePlay play;
    play.start(BattleSet::wispergale);
    const auto has_music = [&] {
        // Asks whether the battle's own track is sounding, so other audio during the entrance does
        // not count.
        return play.game().audio.is_playing(play.game().battle.battlemusic);
    };
    while (play.turn().attacktimer < 148) play.press(Key::z);
    EXPECT_EQ(play.handler().menu.level(), CommandMenu::Level::shut);
    EXPECT_FALSE(has_music());
    play.wait(2);
    EXPECT_EQ(play.handler().menu.level(), CommandMenu::Level::buttons);
    EXPECT_TRUE(has_music());
}

TEST(Wispergale, ASecondCheckGetsAnotherAnswer) {
    Ghost play;
    std::set<std::string> answers;
    for (int i = 0; i < 3; ++i) {
        play.act(0);
        // The last entry read is the one compared. Three checks that give two different answers
        // show that the reply changes and that one of them is repeated.
        answers.insert(play.read_text().back());
        play.sit_out_turn();
    }
    EXPECT_EQ(answers.size(), 2);
}

TEST(Wispergale, TheRocksFallOnceInATurnThatRepeatsTheLastAttack) {
    Ghost play;
    std::vector<int> rocks;
    for (int turn = 1; turn <= 4; ++turn) {
        // Turn 3 goes through spare() with nothing forced, so the tentacles there are the enemy's
        // own repeat of the last attack. Turns 1, 2 and 4 force the same pattern and must bring no
        // rocks, even though turn 4 is another repeat.
        if (turn == 3) {
            play.spare();
            EXPECT_EQ(play.turn().attackchoice, Wispergale::tentacles);
            play.skip_replies();
        } else {
            play.face(Wispergale::tentacles);
        }
        play.wait_for_frame(90);
        rocks.push_back(play.world().count<WispergaleBattleRock>());
        play.sit_out_turn();
        // Refilled each turn so that hits from four attacks cannot add up and end the battle
        // early.
        play.stats().hp = 20;
    }
    EXPECT_EQ(rocks, (std::vector<int>{0, 0, 8, 0}));
}

TEST(Wispergale, GooBallsAndDripsHurtAStillHeartAndCanBeDodged) {
    for (const auto pattern : {Wispergale::goo_balls, Wispergale::drips}) {
        for (const bool dodges : {false, true}) {
            double lost = 0;
            for (int seed = 1; seed <= 5; ++seed) {
                Ghost play(seed);
                play.face(pattern);
                Dodger dodger;
                play.wait_until([&] {
                    // The condition is also where the heart is steered: a fresh way out is worked
                    // out at each check, from where the bullets and the heart are by then.
                    if (dodges) play.steer(dodger.way_out(play.handler(), play.heart()));
                    return !play.turn().attackstart;
                });
                lost += 20 - play.stats().hp;
            }
            // Losses are summed over the five seeds. A dodging heart must lose nothing in any of
            // them, while a still one has to be hit in at least one.
            EXPECT_EQ(lost == 0, dodges) << "pattern " << pattern << " took " << lost;
        }
    }
}

TEST(Wispergale, ATentacleWarnsThenHurtsInItsOwnLaneAndNeverStrikesItTwiceRunning) {
    // The heart stands that many lanes beside the marked one.
    for (const int beside : {0, 1, 4}) {
        for (const double y : {256, 310}) {
            // Ties the seed to the distance, so the three distances are tried against different
            // runs.
            Ghost play(beside + 1);
            play.face(Wispergale::tentacles);
            long last_lane = -1;
            for (int frame = 30; frame <= 170; frame += 20) {
                play.wait_for_frame(frame);
                const long lane = play.marked_lane();
                // exchange() hands back the previous lane while storing the new one, so this
                // compares two strikes in a row. The initial -1 equals no lane, which lets the
                // first strike through.
                EXPECT_NE(std::exchange(last_lane, lane), lane);
                // The remainder wraps past the right edge: with lane 3 marked and 4 beside, 7 % 5
                // puts the heart in lane 2, while lane 0 sends it to lane 4.
                play.heart().move_to({lane_x((lane + beside) % 5), y});
                play.stats().hp = 20;
                // Clears what the last hit left behind, since remaining invulnerability could hide
                // the next hit.
                play.stats().inv = 0;
                // Eleven frames of pure warning, then a hit within the next five. The 16 frames
                // together stay under the 20 between strikes, so the next mark is still met on
                // time.
                play.wait(11);
                EXPECT_EQ(play.stats().hp, 20);
                play.wait(5);
                EXPECT_EQ(play.stats().hp, beside == 0 ? 18 : 20) << lane << " " << beside;
            }
        }
    }
}

TEST(Wispergale, AMarkedLaneCanBeLeftAfterAQuarterOfASecond) {
    int escapes = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        Ghost play(seed);
        play.face(Wispergale::tentacles);
        for (int frame = 30; frame <= 170; frame += 20) {
            // Seven frames at 30 a second are the time given to notice the mark before the heart
            // starts to move.
            play.wait_for_frame(frame + 7);
            const long lane = play.marked_lane();
            const double off = play.heart().x - lane_x(lane);
            // Already far enough from the lane's centre to be missed, so there is nothing to
            // escape from.
            if (std::abs(off) > 20) continue;
            // Leaves by the side the heart already leans to, except at the outer lanes, where only
            // the inward way is open. With lane 2 marked at 320, a heart at 310 goes left and one
            // at exactly 320 goes right.
            const bool goes_left = lane == 4 || (lane != 0 && off < 0);
            play.hold_for(goes_left ? Key::left : Key::right, 6);
            ++escapes;
        }
        EXPECT_EQ(play.stats().hp, 20) << seed;
    }
    // Keeps the test from passing merely because the heart was seldom in a marked lane.
    EXPECT_GT(escapes, 4);
}

// A blow is answered 60 frames after it lands and again 60 frames into his turn, while the bar
// still fades. Only a turn that the curtain has cut short by then is followed by another.
TEST(Wispergale, TheCurtainCutsHisTurnShortAndTheBlowThenBringsOnAnotherThatEndsToo) {
    for (const bool rushes : {true, false}) {
        SCOPED_TRACE(rushes ? "rushes into the curtain" : "keeps still");
        Ghost play;
        play.with_pattern(Wispergale::drips, [&] { play.strike(); });
        // The start frame is captured once, when the lambda is made right after the blow. Taking
        // one off makes that frame count as 1.
        const auto into_turn = [&, began = play.world().frame() - 1] {
            return play.world().frame() - began;
        };
        if (rushes) {
            play.rush_into_the_goo();
            EXPECT_LT(play.turn().attacktimer, 40);
            // Touching the goo costs 5 of the 20 health, even though it also ends the turn.
            EXPECT_EQ(play.stats().hp, 15);
            // The cut turn has to be over before frame 60, or the second answer would find it
            // still running and bring on no other.
            ASSERT_LT(into_turn(), 60);
            play.wait_until([&] { return play.turn().attackstart; });
            EXPECT_EQ(into_turn(), 60);
        }
        play.sit_out_turn();
        EXPECT_EQ(play.handler().menu.level(), CommandMenu::Level::buttons);
        play.wait(120);
        EXPECT_FALSE(play.turn().attackstart);
        // The entrance and the turn after the blow make 2; the rush adds the further turn as the
        // third.
        EXPECT_EQ(play.turn().attackcount, rushes ? 3 : 2);
    }
}

// That further turn comes once the menu is back, whatever the player has opened in it by then. It
// takes the place of the menu and its text, runs with no key down, and gives the menu back.
TEST(Wispergale, AFurtherTurnShutsTheMenuAndRunsByItselfUntilItGivesTheMenuBack) {
    using enum CommandMenu::Level;
    struct Case {
        const char* opened;
        // Pressed in this order from the open menu, with the cursor on FIGHT. One step left from
        // there wraps round to MERCY and a second reaches ITEM.
        std::vector<Key> keys;
        CommandMenu::Level level;
        // The button that must be selected once the further turn has given the menu back.
        Command button;
    };
    const std::array cases{
        Case{"nothing", {}, buttons, Command::fight},
        Case{"the FIGHT list", {Key::z}, fight_targets, Command::fight},
        Case{"the ACT targets", {Key::right, Key::z}, act_targets, Command::act},
        Case{"the ACT list", {Key::right, Key::z, Key::z}, acts, Command::act},
        Case{"the ITEM list", {Key::left, Key::left, Key::z}, items, Command::item},
        Case{"the MERCY list", {Key::left, Key::z}, mercy, Command::mercy},
    };
    for (const Case& opened : cases) {
        SCOPED_TRACE(opened.opened);
        Ghost play;
        const CommandMenu& menu = play.handler().menu;
        // Puts something in the first item slot for the case that opens the ITEM list.
        play.flag(flag_item1) = "Healthy Leaf";
        play.with_pattern(Wispergale::drips, [&] { play.strike(); });
        play.rush_into_the_goo();
        // Keys wait for the board to come to rest. The case without keys skips this, as it has
        // nothing to open.
        play.wait_until([&] { return opened.keys.empty() || play.handler().board.settled(); });
        for (const Key key : opened.keys) play.press(key);
        ASSERT_FALSE(play.turn().attackstart);
        ASSERT_EQ(menu.level(), opened.level);

        play.wait_until([&] { return play.turn().attackstart; });
        // A shut menu has -10 in each of its six option slots, so no cursor from the opened list
        // is left over.
        constexpr std::array<int, 6> shut_menu{-10, -10, -10, -10, -10, -10};
        EXPECT_EQ(menu.option(), shut_menu);
        EXPECT_EQ(play.text(), nullptr);
        const int turns = play.turn().attackcount;
        const int frames = play.wait_until([&] {
            // Renewed at each check, so the untouched heart comes through the whole attack without
            // being hurt.
            play.stats().inv = 2;
            return !play.turn().attackstart;
        });
        // Every frame of it counted, up to the end of the whole attack.
        EXPECT_EQ(frames, play.turn().attacktimer);
        EXPECT_GE(play.turn().attacktimer, 180);
        EXPECT_EQ(play.turn().attackcount, turns + 1);
        EXPECT_EQ(menu.level(), buttons);
        EXPECT_EQ(menu.button(), opened.button);
        ASSERT_NE(play.text(), nullptr);
        EXPECT_EQ(play.handler().pointer, play.handler().endpointer);
    }
}

TEST(Wispergale, TheSlashOfTheDaredBlowStaysOnItsLastFrameUntilHisLastSpeechIsOver) {
    constexpr int last_slash_frame = 5;
    Ghost play;
    // Four blows, each with its turn, lead up to the fifth, which is the one under test.
    for (int blow = 0; blow < 4; ++blow) {
        play.strike();
        play.sit_out_turn();
    }
    play.strike();
    play.skip_replies();
    play.wait(20);
    play.hold(Key::z);
    play.wait_until([&] { return play.world().any<WisperHurt>(); });
    play.release(Key::z);
    for (int age = 1; age <= 75; ++age) {
        // Screens are compared at ages 2, 27, 52 and 75 only; the other ages just pass a frame.
        if (age % 25 != 2 && age != 75) {
            play.wait();
            continue;
        }
        const Image shot = play.shot();
        // The slash advances one image every 5 frames and then stays: age 2 shows image 0, while
        // age 27 gives 27 / 5 = 5, the last.
        EXPECT_TRUE(shows_slash(play.handler(), shot, std::min(age / 5, last_slash_frame))) << age;
    }
    // His last speech must have been reached here, otherwise the closing check would say nothing
    // about its end.
    ASSERT_EQ(play.handler().pointer, 39);
    play.read_text();
    play.wait_until([&] { return !play.world().any<WisperHurt>(); });
    EXPECT_FALSE(shows_slash(play.handler(), play.shot(), last_slash_frame));
}

TEST(Wispergale, TheKnivesKillAHeartThatKeepsStillAndMissOneThatStepsAside) {
    // The empty option is the heart that keeps still; the other two step aside to either side.
    for (const std::optional<Key> way : {std::optional<Key>{}, {Key::left}, {Key::right}}) {
        Ghost play;
        play.bring_on_finale();
        play.read_next_text();
        play.read_next_text();
        ASSERT_EQ(play.world().count<WispergaleKnifeAttack>(), 6);
        play.wait_for_frame(104 + 10);  // a third of a second to see them coming
        if (way) play.hold(*way);
        // The step begins 10 frames after frame 104 and the key stays down until the knives have
        // passed, so either direction has to lead clear of them.
        play.wait(38);
        ASSERT_EQ(play.game().room(), way ? rm_Battle : rm_Gameover);
        if (way) {
            EXPECT_EQ(play.stats().hp, 20);
        }
    }
}

}  // namespace
}  // namespace vexmoor
