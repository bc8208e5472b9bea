// Every enemy but the toad, talked down and fought by keys.

#include <gtest/gtest.h>

#include "battle/board_buttons.h"
#include "battle/heart.h"
#include "support/battle_play.h"

namespace vexmoor {
namespace {

using enum BattleSet;

// 0 to 3 are the ACT entries; S strikes, M misses, P spares, I uses the first item.
void make_move(BattlePlay& play, char move) {
    // Anything but the four letters falls through to the ACT menu, where the character's distance
    // from '0' is the entry.
    if (move == 'S') return play.strike();
    if (move == 'M') return play.miss();
    if (move == 'P') return play.spare();
    if (move == 'I') return play.use_item(0);
    play.act(move - '0');
}

// Gives every text of the turns that follow, up to the victory's.
std::vector<double> make_moves(BattlePlay& play, std::string_view moves) {
    // The texts of all turns go into one flat list, and a turn may add none or several. They are
    // kept as doubles so that a table can name pointers such as 29.1.
    std::vector<double> said;
    for (const char move : moves) {
        make_move(play, move);
        for (const Pointer text : play.sit_out_turn()) said.push_back(text.value());
    }
    return said;
}

// Sits out whatever comes before the first menu and drops its texts, so the lists made afterwards
// start with the first move.
void open(BattlePlay& play, BattleSet set) {
    play.start(set);
    play.sit_out_turn();
}

// Needs a button that lies in the direction given, since the key is held until the heart touches
// it.
void steer_to(BattlePlay& play, Key way, const BoardButton& button) {
    play.hold(way);
    play.wait_until([&] { return button.is_touched(); });
    play.release(way);
}

// Each row plays its moves in a new battle and compares the texts, then the way the battle ended,
// then the flags it paid into.
TEST(Enemies, EveryEndingHasItsRepliesAndRewards) {
    enum Ending { undecided, spared, left, killed };
    struct Case {
        BattleSet set;
        std::string_view moves;
        std::vector<double> said;
        Ending ending;
        int exp = 0;
    };
    // The order of moves matters as much as their number. In the first row a 2 after two 1s brings
    // 16 and the next 1 starts over at 10, while in the fourth a 2 after three 1s brings 15.
    // Wispergale's last two rows part at the fourth move, where 1 brings 16 again and 0 leads on
    // to 21.
    const std::vector<Case> cases{
        {oglin, "1121112P", {10, 11, 16, 10, 11, 8, 15, 17}, spared},
        {oglin, "111S2", {10, 11, 8, 6, 16}, undecided},
        {oglin, "1111", {10, 11, 8, 13}, left},
        {oglin, "111212S", {10, 11, 8, 15, 17, 20, 19, 21}, left},
        {oglin, "SMS0S", {6, 7, 12, 14}, undecided},
        {oglin, "SSSS", {6, 7, 14}, killed, 7},
        {flittern, "1121111", {6, 7, 10, 6, 7, 8, 9}, left},
        {flittern, "222S22", {10, 11, 12, 20, 10, 11}, undecided},
        {flittern, "22M2220P", {10, 11, 12, 13, 34, 35}, spared},
        {flittern, "22221", {10, 11, 12, 13, 33}, left},
        {flittern, "2222S", {10, 11, 12, 13}, killed, 2},
        {gelloop, "2212P", {30, 31, 12, 32}, spared},
        {gelloop, "2222123P", {30, 31, 33, 32, 70, 71, 72}, spared},
        {gelloop, "33333", {60, 61, 73, 62, 62}, undecided},
        {gelloop, "12S", {12, 32}, killed, 3},
        {dummy, "PM1", {2, 2, 4}, left},
        {wispergale, "11312", {16, 17, 22, 16, 19}, undecided},
        {wispergale, "11102", {16, 17, 18, 1, 21, 29.1, 29.2, 32}, left},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.set)) + " " + std::string(test.moves));
        BattlePlay play;
        open(play, test.set);
        EXPECT_EQ(make_moves(play, test.moves), test.said);
        // This is a copy, so the gold it promises can still be compared after finish() has run the
        // battle to its end.
        const Enemy enemy = play.enemy();
        // Death and flight each have a flag of their own. A spared enemy is known by being beaten
        // with neither set.
        EXPECT_EQ(enemy.enemydeath, test.ending == killed);
        EXPECT_EQ(enemy.fleeenemy, test.ending == left);
        // Stops the test on a mismatch, because finish() below relies on a battle that is really
        // over.
        ASSERT_EQ(enemy.is_beaten(), test.ending != undecided);
        if (test.ending == undecided) continue;
        play.finish();
        EXPECT_EQ(play.flag(flag_exp), test.exp);
        EXPECT_EQ(play.flag(flag_gold), enemy.goldearned);
        // Only a kill counts here; an enemy that was spared or has left adds nothing.
        EXPECT_EQ(play.flag(flag_kills), test.ending == killed ? 1 : 0);
        EXPECT_EQ(play.flag(flag_ghost_step), test.set == wispergale ? 2 : 0);
    }
}

TEST(Enemies, EveryCommandInEveryStateComesBackToTheMenuOrEndsTheBattle) {
    // Each state is a set, the moves that lead to it and the ACT entries to try there. With the
    // four letters added, oglin's "1112" is played seven times, each in a fresh battle.
    const std::vector<std::tuple<BattleSet, std::string_view, std::string_view>> states{
        {oglin, "", "012"},        {oglin, "1112", "012"},   {flittern, "", "012"},
        {flittern, "2222", "012"}, {gelloop, "", "0123"},    {gelloop, "12", "0123"},
        {dummy, "", "01"},         {wispergale, "", "0123"}, {wispergale, "111", "0123"}};
    for (const auto& [set, before, acts] : states) {
        for (const char move : std::string(acts) + "SMPI") {
            SCOPED_TRACE(std::to_string(static_cast<int>(set)) + " " + std::string(before) + move);
            BattlePlay play;
            play.flag(flag_item1) = "Healthy Leaf";
            open(play, set);
            make_moves(play, before);
            if (set == dummy && move == 'S') continue;  // it collapses, which is tested below
            make_moves(play, {&move, 1});
            play.wait(70);
            EXPECT_EQ(play.shown().find("Error"), std::string::npos);
            const bool at_menu = play.handler().menu.level() == CommandMenu::Level::buttons;
            // Exactly one of the two must hold: the menu waits with no attack running, or the
            // enemy is beaten. Both at once would fail just as neither does.
            EXPECT_NE(at_menu && !play.turn().attackstart, play.enemy().is_beaten());
        }
    }
}

TEST(Sprigg, IsSparedOrKilledWithTheButtonsAfterItsSpeech) {
    for (const bool kills : {false, true}) {
        BattlePlay play;
        // Eight seeds at 3 each take 24 hp, so the heart starts with 30 and has 6 left when the
        // buttons come.
        play.flag(flag_maxhp_bonus) = 10;
        play.flag(flag_hp) = 30;
        play.start(sprigg);
        std::vector<double> said;
        // Each text is noted by its pointer before it is read away, and 7 is the last one before
        // the buttons.
        while (said.empty() || said.back() != 7) {
            play.wait_until([&] { return play.text() != nullptr; });
            said.push_back(play.handler().pointer.value());
            play.read_text();
        }
        EXPECT_EQ(said, (std::vector<double>{1, 4, 5, 2, 6, 7}));
        EXPECT_EQ(play.stats().hp, 30 - 8 * 3) << "a heart that keeps still is hit by the seeds";
        EXPECT_FALSE(play.game().audio.is_playing(play.game().battle.battlemusic));

        if (kills) steer_to(play, Key::left, *play.world().find<FightButtonBB>());
        if (!kills) steer_to(play, Key::right, *play.world().find<SpareButtonBB>());
        play.press(Key::z);
        const int frames = play.wait_until([&] { return play.game().room() != rm_Battle; });
        // Both endings leave the battle room, but only the kill takes more than 170 frames to do
        // so.
        EXPECT_EQ(frames > 170, kills);
        EXPECT_EQ(play.flag(flag_flower_alive), kills ? 0 : 1);
        EXPECT_EQ(play.flag(flag_gold) + play.flag(flag_kills), 0);
    }
}

TEST(Dummy, TheTutorTeachesFretsAtMissesAndRatesTheBlow) {
    BattlePlay play;
    play.start(dummy);
    // Uses start() and not open(), since the lessons that open() would drop are what is checked
    // here.
    EXPECT_EQ(play.sit_out_turn(), (std::vector<Pointer>{100, 101, 102}));
    EXPECT_FALSE(play.enemy().flee);
    for (const Pointer fret : {110, 111, 112}) {
        make_moves(play, "M");
        EXPECT_EQ(play.handler().pointer, fret);
    }
    // A rating of 3 stands for no rated blow, so three misses leave it as it is. The strike below
    // turns it into 2.
    EXPECT_EQ(play.flag(flag_dummy_rating), 3);
    play.strike();
    play.finish();
    EXPECT_EQ(play.flag(flag_dummy_rating), 2);
    EXPECT_EQ(play.flag(flag_ruins02_step), 5.9);
    EXPECT_EQ(play.flag(flag_kills), 0);
}

TEST(Dummy, WithoutTheTutorItCanBeFledAndNoBlowIsRated) {
    BattlePlay play;
    play.flag(flag_flower_alive) = 0;
    play.start(dummy);
    EXPECT_TRUE(play.enemy().flee);
    play.strike();
    play.finish();
    // Even a blow that ends the battle leaves the rating at 3 when the flower is not alive.
    EXPECT_EQ(play.flag(flag_dummy_rating), 3);
}

TEST(Wispergale, TheFifthBlowBringsHisTauntAndTheButtonEndsIt) {
    BattlePlay play;
    open(play, wispergale);
    EXPECT_EQ(make_moves(play, "SSS"), (std::vector<double>{34, 35, 36}));
    EXPECT_EQ(play.handler().pointer, 4) << "the rocks fall in his third turn";
    EXPECT_EQ(make_moves(play, "S"), std::vector<double>{37});
    // Four blows have landed by now, and the fifth, below, is the one that changes the course of
    // the battle.
    EXPECT_EQ(play.enemy().enemyhp, 300);

    play.strike();
    EXPECT_EQ(play.handler().pointer, 38);
    play.skip_replies();
    play.wait(20);
    play.press(Key::z);
    // Counts the frames from the key press to the next text, 66 in all, so a change to any stage
    // in between shows up here.
    EXPECT_EQ(play.wait_until([&] { return play.text() != nullptr; }), 30 + 22 + 15 - 1);
    EXPECT_EQ(play.handler().pointer, 39);
    play.finish();
    EXPECT_EQ(play.flag(flag_ghost_taunted), 1);
    EXPECT_EQ(play.flag(flag_ghost_step), 2);
    EXPECT_EQ(play.flag(flag_gold), 50);
}

}  // namespace
}  // namespace vexmoor
