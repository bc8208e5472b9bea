// Which lines a box gets, where it stands, and what the scripted dialogues set off.

#include <set>

#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/music.h"
#include "dialogue/textbox.h"
#include "harness/play.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

using Texts = std::vector<std::string>;

struct Tables : testing::Test {
    Tables() { play.stage({}); }

    Texts read(Pointer pointer, const std::string& item = "") {
        // The item is set after the box is made, which works because the lines are chosen on a
        // later frame.
        dialogexec(game, pointer).item = item;
        return play.read_text();
    }
    Texts written(std::string_view table, Pointer pointer,
                  std::string_view variant = Script::usual) {
        Texts texts;
        // Works on a copy, so filling in the voice leaves the script as it was. The table and
        // variant have to exist, since neither find is checked.
        Lines lines = game.script.tables().find(table)->second.at(pointer).find(variant)->second;
        fill_in(lines, "voice", "");
        for (const Line& line : lines) {
            texts.push_back(encode_utf8(parse_line(line.text).text));
        }
        return texts;
    }

    Play play;
    // Bound to the play above, which must therefore be declared first.
    Game& game = play.game();
};

TEST_F(Tables, TheSwitchesChooseTheTable) {
    EXPECT_EQ(read(987.65), Texts{"* Error Setting Pointer."});
    game.dialogue.requireinventory = true;
    EXPECT_EQ(read(-3, "Ripped Tie"), Texts{"* You found the Ripped Tie."});
    // With no item name the same pointer tells that gold is short instead.
    EXPECT_EQ(read(-3), Texts{"* You don't have enough GOLD."});

    for (const double cleared : {0, 1}) {
        play.flag(flag_area_cleared) = cleared;
        dialogexec(game, 3);
        game.dialogue.savemenu = true;
        EXPECT_EQ(play.read_text(), cleared == 1 ? Texts{"* Determination."} : written("save", 3));
    }
}

TEST_F(Tables, TheFlagsChooseTheVariant) {
    struct Case {
        const char* table;
        Pointer pointer;
        NumberFlag flag;
        // Values of the flag that bring the usual lines and the variant's.
        double usual, changed;
        const char* variant;
    };
    for (const Case& one : {Case{"main", 7.6, flag_flower_alive, 1, 0, "flower_dead"},
                            Case{"main", 17, flag_flittern_met, 0, 1, "met"},
                            Case{"main", 39, flag_ghost_taunted, 0, 1, "taunted"},
                            Case{"inventory", 4.1, flag_hp, 19, 20, "full"}}) {
        for (const bool changed : {false, true}) {
            play.flag(one.flag) = changed ? one.changed : one.usual;
            // Set anew for each read, to false as well, so that no case inherits the table of the
            // one before.
            game.dialogue.inventory = one.table == std::string_view("inventory");
            EXPECT_EQ(read(one.pointer),
                      written(one.table, one.pointer, changed ? one.variant : Script::usual));
        }
    }
}

TEST_F(Tables, SleepingBagsAreDealtTheirTextsInTheOrderTheyAreExamined) {
    std::vector<double> dealt;
    // Going from the last bag to the first shows that the texts follow the order of examining: the
    // last bag gets 33 and the first gets 34.1.
    for (int bag = sleeping_bags - 1; bag >= 0; --bag) {
        dialogexec(game, no_bag_text).extravar = flag_bag_text1 + bag;
        const Texts first_time = play.read_text();
        dealt.push_back(play.flag(flag_bag_text1 + bag));
        EXPECT_EQ(first_time, written("main", dealt.back()));
    }
    EXPECT_EQ(dealt, (std::vector<double>{33, 33.1, 33.2, 33.3, 33.4, 33.5, 33.6, 33.7, 33.8, 33.9,
                                          34, 34.1}));
    // All twelve texts are dealt by now, so a bag that forgets its own finds none left.
    play.flag(flag_bag_text1) = no_bag_text;
    dialogexec(game, no_bag_text).extravar = flag_bag_text1;
    EXPECT_EQ(play.read_text(), Texts{"* Error."});
}

TEST_F(Tables, ABoxKeepsOutOfThePlayersHalfUnlessItIsGivenASide) {
    Avatar& player = *game.world.find<Avatar>();
    const Textbox& box = dialogexec(game, -3);
    for (const auto& [y, side] : {std::pair{240, BoxSide::bottom}, {361, BoxSide::top}}) {
        player.y = y;
        play.wait(2);
        EXPECT_EQ(box.side, side);
    }
    // The player still stands at 361, where a box without a given side went to the top.
    dialogexec_orientation(game, -3, Skip::allowed, BoxSide::bottom);
    play.wait();
    EXPECT_EQ(play.text()->side, BoxSide::bottom);
}

// Notes each cue with the frame of the dialogue in which it came.
struct Understudy : Object, ScriptedActor {
    void notice_flower() override {
        // Later calls are dropped, so the entry holds the frame of the first one.
        if (cues.empty()) note("flower");
    }
    void run_in() override { note("run"); }
    void lunge() override { note("lunge"); }
    void grab_player() override { note("grab"); }
    void note(const std::string& cue) {
        // A run_in in frame 13 adds "run13 ". A textbox has to be open, since the pointer is used
        // unchecked.
        cues += cue + std::to_string(world().find<Textbox>()->frames_open()) + " ";
    }

    std::string cues;
};

struct Cues : Tables {
    void reach_line(int line) {
        while (play.text()->line() < line) {
            // A confirm before the line is typed would be ignored, so each press waits for it.
            play.wait_until([&] { return play.text()->typing.typed(); });
            play.press(Key::z);
        }
    }

    // The base constructor has staged the world by the time this member is spawned into it.
    Understudy& caretaker = game.world.spawn<Understudy>();
};

TEST_F(Cues, LinesCutOffInMidWordActOnceAndCloseThemselves) {
    for (const auto& [pointer, cues] :
         {std::pair{31.3, "run13 "}, {32.6, "lunge1 grab25 "}, {31.39, ""}}) {
        caretaker.cues.clear();
        dialogexec_executable(game, pointer, Skip::forbidden);
        // No key is pressed, so a box gone within these 50 frames has closed itself.
        play.wait(50);
        EXPECT_EQ(caretaker.cues, cues);
        EXPECT_EQ(play.text(), nullptr) << pointer;
    }
    EXPECT_EQ(play.flag(flag_spikewall_lowered), 1);
    EXPECT_EQ(game.audio.times_played(snd_Noise), 1);

    dialogexec_executable(game, 22.3);
    reach_line(6);
    play.wait(20);
    EXPECT_EQ(play.text(), nullptr);
}

TEST_F(Cues, TheOpeningStareCannotBeSkippedAndTheFlowerRisesDuringIt) {
    play.hold(Key::x);
    const Textbox& box = dialogexec_executable(game, 15.3);
    play.wait(30);
    EXPECT_EQ(box.spr, 185);
    play.wait();
    EXPECT_EQ(box.spr, 186);
    // With the 31 frames before, the blank has now held for 101 although x was down throughout.
    play.wait(70);
    EXPECT_EQ(play.shown(), " ");
    EXPECT_EQ(caretaker.cues, "flower49 ");
    play.wait();
    // x is still held, so both the opening line and the next are typed at once; the confirm counts
    // because the first is already complete.
    play.press(Key::z);
    EXPECT_TRUE(box.line() == 1 && box.typing.typed());  // "(skip)" has no say in these dialogues
}

TEST_F(Cues, TheMusicDiesAndHerFaceFallsOnTheirLines) {
    play.wait(30);
    music_change(game, mus_VelisaTheme, Fade::cut);
    const Textbox& box = dialogexec_executable(game, 32.2);
    reach_line(1);
    play.wait(60);
    EXPECT_EQ(game.music.file, mus_VelisaTheme.file);
    reach_line(3);
    // A set keeps the distinct faces seen over 100 frames, so neither their order nor how long
    // each lasts is tested.
    std::set<int> faces;
    for (int frame = 0; frame < 100; ++frame, play.wait()) faces.insert(box.spr);
    EXPECT_EQ(faces, (std::set{188, 190, 192}));
    EXPECT_EQ(game.music.file, mus_nothing.file);
}

}  // namespace
}  // namespace vexmoor
