#include <filesystem>
#include <fstream>

#include "app/content.h"
#include "platform/bench.h"
#include "platform/ini.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::IsSubstring;
using vexmoor::TemporaryFolder;

TEST(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    const TemporaryFolder folder;
    const Files files(folder.path() + "/not/yet");
    EXPECT_EQ(files.read("save"), std::nullopt);
    ASSERT_FALSE(files.write("save", "old"));
    std::ifstream reader(files.path("save"));

    const std::string bytes("n\0w", 3);
    ASSERT_FALSE(files.write("save", bytes));
    EXPECT_EQ(files.read("save"), bytes);
    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");  // never written over
    EXPECT_EQ(std::distance(fs::directory_iterator(files.path("")), {}), 1);
}

TEST(Files, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    ASSERT_FALSE(files.write("save", "old"));
    fs::create_symlink("/dev/full", files.path("save.new"));
    const auto failure = files.write("save", "new");
    ASSERT_TRUE(failure);
    EXPECT_PRED_FORMAT2(IsSubstring, files.path("save"), failure->message);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_FALSE(files.exists("save.new"));
    EXPECT_TRUE(Files(files.path("save")).write("inside_a_file", ""));
}

// A line too long for the reader is passed over whole: never a half value, nor an entry made of
// its end, and the lines after it are read as ever.
TEST(Ini, ALineTooLongToReadIsPassedOverWhole) {
    const std::string after = "fun=\"7\"\nlast=\"4\"\n";
    std::size_t first_passed_over = 0;
    for (std::size_t length = 1; length < 400; ++length) {
        SCOPED_TRACE(length);
        const std::string name(length, 'a');
        const std::string line = "0=\"" + name + "\"\n";
        const Ini ini("[flag]\n" + line + after);
        if (ini.text("flag", "0", "").empty()) {
            EXPECT_EQ(ini.contents(), "[flag]\n" + after);
            if (first_passed_over == 0) first_passed_over = length;
        } else {
            EXPECT_EQ(ini.contents(), "[flag]\n" + line + after);
            EXPECT_EQ(first_passed_over, 0) << "a shorter line was passed over";
        }
    }
    EXPECT_GT(first_passed_over, 100);  // a name of any length the game takes is read

    for (const std::size_t length : {1'000U, 70'000U}) {
        const Ini ini("[flag]\n0=\"" + std::string(length, 'a') + "\"\n" + after);
        EXPECT_EQ(ini.contents(), "[flag]\n" + after);
    }
}

TEST(Ini, ReadsBackWhatItWroteAndPassesOverNonsense) {
    Ini written("junk\n[a]\r\nplain = 3\r\n=\n[unclosed\nword=\"three\"\n");
    written.set("b", "Window Size", 5.9);
    written.set("b", "name", " Ada \n[a]\nplain=4");
    const Ini ini(written.contents());
    EXPECT_EQ(ini.number("a", "plain", 0), 3);
    EXPECT_EQ(ini.number("a", "word", -1), -1);
    EXPECT_EQ(ini.number("b", "Window Size", 0), 5.9);
    EXPECT_EQ(ini.text("b", "name", ""), " Ada ");
    EXPECT_EQ(ini.text("c", "name", "none"), "none");
}

void expect_one_line_naming(const std::string& name, const std::string& error) {
    EXPECT_PRED_FORMAT2(IsSubstring, name, error);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Assets, AMalformedFileIsOneErrorThatNamesIt) {
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"sprites/all/square.png", "\x89PNG\r\n"},
             {"sprites/all/index.json", "{\n\"cut"},
             {"sprites/all/index.json", R"({"square": {"frames": 3}})"},
             {"fonts/blocks.json", R"({"scale": 1, "line_height": 4, "glyphs": {}})"},
             {"sounds/tone.wav", "RIFF....WAVEdata\xff\xff\xff\xff"},
             {"music/theme.ogg", "OggS"},
             {"rooms/paths.tmj", R"({"tilewidth": 0, "tileheight": 20})"},
             {"rooms/tiles.tmj", R"({"tilewidth": 1, "tileheight": 1, "width": 1, "height": 1,
                 "tilesets": [],
                 "layers": [{"type": "tilelayer", "width": 1, "height": 1, "data": [9]}]})"}}) {
        const SampleAssets folder;
        folder.write(name, bytes);
        expect_one_line_naming(name, error_of([&] { const Assets assets(folder.path()); }));
    }
}

TEST(Assets, AMissingFileIsFoundAtTheStart) {
    const TemporaryFolder folder;
    const fs::path copy = folder.path() + "/assets";
    const auto load = [&] { const vexmoor::Content content(copy); };
    expect_one_line_naming(copy, error_of(load));

    fs::copy(fs::canonical(vexmoor::find_assets_folder()), copy, fs::copy_options::recursive);
    for (const fs::path name :
         {"sprites/player/spr_IvrelMainUp.png", "sounds/snd_Noise.wav", "fonts/fnt_Main.json",
          "music/mus_Temples.ogg", "text/save.json", "rooms/temple.tsj"}) {
        fs::rename(copy / name, folder.path() + "/aside");
        expect_one_line_naming(name.stem(), error_of(load));
        fs::rename(folder.path() + "/aside", copy / name);
    }
}

TEST(Assets, AMalformedTextNamesItsFileAndPointer) {
    for (const auto& [pointer, entry] : std::vector<std::pair<std::string, std::string>>{
             {"7.5", R"({"about": "no lines"})"},
             {"7.5", R"({"lines": []})"},
             {"7.5", R"({"lines": [["172", "text"]]})"},
             {"7.5", R"({"lines": [[172]]})"},
             {"7.555", R"({"lines": ["text"]})"},
             {"seven", R"({"lines": ["text"]})"},
             {"1.0", R"({"lines": ["the same pointer again"]})"}}) {
        const TemporaryFolder folder;
        const std::string table = R"({"1": {"lines": ["a"]}, ")" + pointer + "\": " + entry + "}";
        ASSERT_FALSE(Files(folder.path()).write("main.json", table));
        expect_one_line_naming("main.json: pointer " + pointer,
                               error_of([&] { const vexmoor::Script script(folder.path()); }));
    }
}

}  // namespace
}  // namespace platform
