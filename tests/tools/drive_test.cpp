/*
 * Runs the real driver program as a separate process and checks the JSON it prints. Commands go in
 * through a file, one a line, and each line of output becomes one answer. Tests address answers by
 * the position of their command, so they check the number of answers before relying on it. The
 * cases cover the reported state, drawing depths, mistakes and repeatability by seed.
 */
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "harness/play.h"

namespace vexmoor {
namespace {

using nlohmann::json;

// Runs the real program in a folder, and gives its answers.
std::vector<json> drive(const TemporaryFolder& folder, const std::string& commands, int seed = 1) {
    const Files files(folder.path());
    // The write gives back an error if there is one, so false means success.
    EXPECT_FALSE(files.write("in", commands));
    // The program starts inside the folder, so relative names in commands, such as those of shots,
    // end up there. The single quotes keep spaces in paths intact.
    const std::string line = "cd '" + folder.path() + "' && '" + program_folder() +
                             "/vexmoor-drive' --seed " + std::to_string(seed) + " <in >out";
    EXPECT_EQ(std::system(line.c_str()), 0);
    // A missing output file counts as no answers, which the tests then catch by the count.
    std::istringstream out(read_file(files.path("out")).value_or(""));
    std::vector<json> answers;
    for (std::string answer; std::getline(out, answer);) answers.push_back(json::parse(answer));
    return answers;
}

TEST(Driver, AnswersEachCommandWithTheState) {
    const TemporaryFolder folder;
    const auto answers = drive(folder,
                               "wait 0\nnew Ada\nflag 19 Healthy Leaf\nroom rm_RuinsIntro 120 185\n"
                               "press left\nshot a b.png\nhold escape\nwait 100\nwait 5\n");
    ASSERT_EQ(answers.size(), 9U);
    EXPECT_EQ(answers[0]["room"], "rm_Disclaimer");
    EXPECT_TRUE(answers[0]["player"].is_null() && answers[0]["text"].is_null());
    EXPECT_EQ(answers[2]["flag"].size(), 93U);
    EXPECT_EQ(answers[2]["flag"][0], "Ada");
    // The value is the whole rest of the line, space included.
    EXPECT_EQ(answers[2]["flag"][19], "Healthy Leaf");
    // One press moves 3 to the left, from 120 to 117, and takes two frames. The text can be
    // compared as it is because the library keeps object keys sorted.
    EXPECT_EQ(answers[4]["player"].dump(), R"({"dir":0,"move":1,"x":117,"y":185})");
    EXPECT_EQ(answers[4]["frame"], answers[3]["frame"].get<int>() + 2);
    EXPECT_EQ(load_png(folder.path() + "/a b.png").size, screen_size);
    EXPECT_EQ(answers[8]["ended"], true);
    // Holding escape ends the game 32 frames on, which cuts the wait of 100 short. The wait after
    // that adds no frames but is still answered.
    EXPECT_EQ(answers[8]["frame"], answers[6]["frame"].get<int>() + 32);
}

// The lower depth is drawn later, over the higher.
TEST(Driver, GivesTheDepthsByWhichTheFrameIsDrawn) {
    const auto answers = drive({},
                               "new Ada\nroom rm_ruins9_5 300 160\nwait 1\nflag 91 1\n"
                               "room rm_ruins9_5 355 140\nwait 1\n");
    ASSERT_EQ(answers.size(), 6U);
    // Answers 2 and 5 are the two waits, before and after flag 91 is set and the room entered
    // again.
    for (const auto& [answer, lowered] : {std::pair{answers[2], false}, {answers[5], true}}) {
        int walls = 0;
        for (const json& one : answer["instances"]) {
            const std::string kind = one["kind"];
            if (kind == "IvrelMain") {
                // At y 160 the depth is -1600, so whatever stands further down the screen is drawn
                // later.
                EXPECT_EQ(one.at("depth"), -10 * one["y"].get<double>());
            }
            if (kind != "OverworldWallSpikes_PuzzleCutscene") continue;
            ++walls;
            // Standing spears sort by their place, an empty socket lies flat under every figure.
            EXPECT_EQ(one.at("depth"), lowered ? 0 : -10 * one["y"].get<double>()) << one.dump();
        }
        // Guards against a loop that finds no walls and so checks nothing.
        EXPECT_EQ(walls, 8);
    }
}

TEST(Driver, AnswersAMistakeWithAnErrorAndGoesOn) {
    // An empty line is a mistake too. Flags run from 0 to 92, so 93 is the first one out of range,
    // and a place needs both x and y.
    const std::vector<std::string> mistakes{
        "",          "dance",      "wait",          "wait -1",           "press banana",
        "flag 93 1", "flag 4 one", "room rm_Attic", "room rm_ruins01 5", "battle 0"};
    std::string commands;
    for (const std::string& mistake : mistakes) commands += mistake + "\n";
    const auto answers = drive({}, commands + "wait 1\n");
    ASSERT_EQ(answers.size(), mistakes.size() + 1);
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_TRUE(answers[i].contains("error")) << mistakes[i];
    }
    // None of the mistakes lets a frame pass, so the last wait makes the first one.
    EXPECT_EQ(answers.back()["frame"], 1);
}

TEST(Driver, OneSeedAndOneKeySequenceGiveTheSameStatesWhetherDrawnOrNot) {
    // The camera's jolts during the landing go where chance sends them.
    const auto game = [](const std::string& frame) {
        std::string commands = "new Ada\nwait 99\n";
        // Only the first three of these frames are swapped for shots. A shot must pass one frame
        // just as a wait does, and drawing must not use up the game's chance, or the states would
        // drift apart.
        for (int i = 0; i < 40; ++i) commands += (i < 3 ? frame : "wait 1") + "\n";
        return commands + "hold right\nwait 90\npress z\nhold up\nwait 60\n";
    };
    const auto first = drive({}, game("wait 1"), 7);
    EXPECT_TRUE(drive({}, game("shot frame.png"), 7) == first);
    bool seed_matters = false;
    // Two seeds could happen to play alike, so up to four are tried, and one that differs from
    // seed 7 is enough.
    for (int seed = 1; seed < 5 && !seed_matters; ++seed) {
        seed_matters = drive({}, game("wait 1"), seed) != first;
    }
    EXPECT_TRUE(seed_matters);
}

}  // namespace
}  // namespace vexmoor
