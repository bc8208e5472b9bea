#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

TEST(Files, TellsAMissingFileFromOneThatIsThereButCannotBeRead) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    ASSERT_FALSE(files.write("plain", "bytes") || files.write("long", std::string(2 << 20, 'x')));
    fs::create_directory(files.path("folder"));
    ASSERT_EQ(::mkfifo(files.path("pipe").c_str(), 0600), 0);
    ASSERT_FALSE(files.write("secret", "bytes"));
    fs::permissions(files.path("secret"), fs::perms::none);
    const bool is_root = ::geteuid() == 0;                        // who may read any file
    fs::create_symlink("/proc/self/mem", files.path("failing"));  // its start is never mapped

    const auto failure = [&](const std::string& name, const std::string& cause) {
        return FileContents(ReadFailure{"Could not read " + files.path(name) + ": " + cause});
    };
    for (const auto& [name, expected] : std::vector<std::pair<std::string, FileContents>>{
             {"plain", "bytes"},
             {"missing", FileMissing{}},
             {"missing/inside", FileMissing{}},
             {"plain/inside", FileMissing{}},
             {"long", FileTooLong{}},
             {"folder", failure("folder", "Is a directory")},
             {"pipe", failure("pipe", "it is not a plain file")},
             {"failing", failure("failing", "Input/output error")},
             {"secret",
              is_root ? FileContents("bytes") : failure("secret", "Permission denied")}}) {
        SCOPED_TRACE(name);
        const FileContents contents = files.contents(name);
        ASSERT_EQ(contents.index(), expected.index());
        if (const auto* bytes = std::get_if<std::string>(&expected)) {
            EXPECT_EQ(std::get<std::string>(contents), *bytes);
            EXPECT_EQ(files.read(name), *bytes);
        } else {
            EXPECT_EQ(files.read(name), std::nullopt);
        }
        if (const auto* cause = std::get_if<ReadFailure>(&expected)) {
            EXPECT_EQ(std::get<ReadFailure>(contents).message, cause->message);
        }
    }
}

TEST(Files, AFailedWriteNamesTheFileThatFailed) {
    for (const std::string in_the_way : {"save.new", "save"}) {
        const TemporaryFolder folder;
        const Files files(folder.path());
        fs::create_directory(files.path(in_the_way));
        const auto failure = files.write("save", "new");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message,
                  "Could not write " + files.path(in_the_way) + ": Is a directory");
        EXPECT_TRUE(fs::is_directory(files.path(in_the_way)));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
}

TEST(Files, ThePlayersFolderIsNeverRelativeAndWithoutOneTheGameRefusesToStart) {
    const std::string refusal =
        "there is no home folder to keep the player's files in: neither HOME nor XDG_DATA_HOME "
        "names one, and the account has none";
    for (const auto& [places, expected] : std::vector<std::pair<UserPlaces, std::string>>{
             {{"/data", "/home/ada", "/home/acct"}, "/data/game"},
             {{"data", "/home/ada", "/home/acct"}, "/home/ada/.local/share/game"},
             {{"", "/home/ada", ""}, "/home/ada/.local/share/game"},
             {{"", "", "/home/acct"}, "/home/acct/.local/share/game"},
             {{"data", ".", "/home/acct"}, "/home/acct/.local/share/game"},
             {{"", "", ""}, refusal},
             {{"data", "home", "acct"}, refusal}}) {
        SCOPED_TRACE(expected);
        if (expected == refusal) {
            EXPECT_EQ(error_of([&] { Files::of_user("game", places); }), refusal);
        } else {
            EXPECT_EQ(Files::of_user("game", places).path(""), expected + "/");
        }
    }
}

TEST(Files, WithNeitherHomeNorDataHomeTheAccountsHomeFolderIsUsed) {
    const passwd* account = ::getpwuid(::getuid());
    if (account == nullptr) {
        GTEST_SKIP() << "user id " << ::getuid() << " has no account, and so no home folder";
    }
    std::map<std::string, std::optional<std::string>> kept;
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        kept[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        ::unsetenv(name);
    }
    const std::string folder = Files::of_user("game").path("");
    for (const auto& [name, value] : kept) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
    }
    EXPECT_EQ(folder, std::string(account->pw_dir) + "/.local/share/game/");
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
