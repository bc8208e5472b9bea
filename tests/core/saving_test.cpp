/*
 * Checks that a save survives whatever happens to the files around it. Most tests start a Play on
 * a folder, put a file there or break one, then load or save and look at three things: the flags,
 * the bytes on disk, and what the player is told by warnings and by the prompt. Writes go to a
 * file beside the old one, with .new at its end, so many tests block that name or check that
 * nothing is left under it. Saving needs a room first, hence the calls of enter.
 */
#include "core/saving.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/cipher.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu_play.h"

namespace vexmoor {
namespace {

// write returns an error or nothing, so false is success. A failed assertion here leaves this
// helper but not the test that called it.
void put(const Play& play, std::string_view name, const std::string& bytes) {
    ASSERT_FALSE(play.game().files.write(name, bytes));
}

// A file with a valid hash around these members.
std::string forged(const std::string& members) {
    // The members are placed after a comma, so at least one has to be given, without the outer
    // braces.
    const std::string json = R"({"_lockboxini_devID":"V",)" + members + "}";
    // The game's own key is used, so the file gets past the hash and is judged by its members
    // alone.
    return rc4(json + sha1_hex(json), build_version().encryption_key);
}

TEST(Saving, LoadsAFileMadeWithoutTheGame) {
    Play play;
    // A missing fixture ends the test here, as value() throws. Below, the inner rc4 opens the
    // bytes with the fixture's key and the outer one locks them with the build's.
    const std::string fixture = read_file(program_folder() + "/fixtures/file01").value();
    // The fixture has a key of its own, since the build's can be set.
    put(play, save_file,
        rc4(rc4(fixture, "The fixture's own key"), build_version().encryption_key));
    ASSERT_TRUE(load_game(play.game()));

    Flags expected;  // what the file lacks is 0 or "", not its new-game value
    for (const auto& [entry, value] : std::map<int, std::string>{{0, "null"},
                                                                 {1, "512"},
                                                                 {2, "204.5"},
                                                                 {3, "rm_RuinsIntro"},
                                                                 {4, "3"},
                                                                 {5, "8"},
                                                                 {10, "17"},
                                                                 {12, "5.9"},
                                                                 {18, "28"},
                                                                 {19, "Café \"au lait\""},
                                                                 {27, "Broken Stick"},
                                                                 {57, "-1000"},
                                                                 {65, "33.1"}}) {
        // Set by its text, so that the value goes through the same reading of numbers as in the
        // game.
        expected.set_spelled(entry, value);
    }
    EXPECT_TRUE(play.game().flag == expected);
    // Loading leaves the name of the room here, and location_check then turns it into the name
    // shown to the player.
    EXPECT_EQ(play.game().overworld.location, "rm_ruins04");
    location_check(play.game());
    EXPECT_EQ(play.game().overworld.location, "Temple - Infirmary");
}

TEST(Saving, EveryEntryComesBackAndEachLoadRenewsTheSalt) {
    Play play;
    Game& game = play.game();
    // With no file at all both calls just say no. The last check of the test shows that this gives
    // no warning.
    EXPECT_FALSE(has_save(game) || load_game(game));
    play.new_game();
    play.enter(rm_ruins06, Point{200, 190});
    // The entries below 6 keep what the new game and the room gave them. Entry 3 is the name of a
    // room, and 5.1 in entry 5 would make the store count as damaged, as 4.5 does in the next
    // test.
    for (int entry = 6; entry < Flags::size; ++entry) {
        game.flag.set_spelled(entry, std::to_string(entry) + ".1");
    }
    ASSERT_TRUE(save_game(game));
    // Copied after the save, when the flags hold the position that was saved with them.
    const Flags saved = game.flag;
    EXPECT_EQ((Point{saved[flag_save_x], saved[flag_save_y]}), (Point{200, 190}));

    for (int load = 0; load < 2; ++load) {
        const auto file = game.files.read(save_file);
        // Emptied, so that what is compared below can have come only from the file.
        game.flag = {};
        ASSERT_TRUE(load_game(game));
        EXPECT_TRUE(game.flag == saved);
        // A load writes the store back with a new salt, so the bytes differ although the values
        // are the same.
        EXPECT_NE(game.files.read(save_file), file);
    }
    EXPECT_TRUE(play.warnings().empty());
}

TEST(Saving, ADamagedStoreCountsAsNoneAndStaysUntilTheNextSave) {
    const std::string good = forged(R"("flag_5":4)");
    std::string altered = good;
    altered[10] ^= 1;
    // The first five rows fail as files: empty, cut short, altered, or rubbish of two lengths.
    // From the sixth on the hash is right and the values are at fault: flag_5 is missing, out of
    // range or not whole, or, in the last row, flag_1 is far too large.
    for (int row = 0;
         const std::string& file :
         {std::string(), good.substr(0, good.size() - 1), altered, std::string(900'000, 'x'),
          std::string(3'000'000, 'x'), forged(R"("flag_4":1)"), forged(R"("flag_5":30)"),
          forged(R"("flag_5":-1)"), forged(R"("flag_5":4.5)"), forged(R"("flag_5":1e300)"),
          forged(R"("flag_5":6)"), forged(R"("flag_5":25)"),
          forged(R"("flag_5":4,"flag_1":1e9)")}) {
        SCOPED_TRACE(row++);
        Play play;
        Game& game = play.game();
        play.new_game();
        put(play, save_file, file);
        // The flags of the new game, which a refused load must leave as they are, with nothing
        // half taken over.
        const Flags before = game.flag;
        EXPECT_FALSE(has_save(game));
        EXPECT_FALSE(load_game(game));
        EXPECT_TRUE(game.flag == before);
        EXPECT_TRUE(read_file(game.files.path(save_file)) == file);
        // The store was looked at twice, by has_save and by load_game, but it is reported once.
        ASSERT_EQ(play.warnings().size(), 1);
        EXPECT_TRUE(play.warnings()[0].starts_with(game.files.path(save_file) + " is damaged"));

        // Unlike a store that cannot be read, a damaged one may be replaced, and the new save must
        // then count.
        play.enter(rm_ruins01);
        EXPECT_TRUE(save_game(game) && has_save(game));
    }
}

// A save that the game cannot read may still be good: it is shown once as the player's to mend,
// counts as none, and no save replaces it.
TEST(Saving, AStoreThatCannotBeReadIsShownOnceAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    // One way to make the save unreadable: the cause is the end of the expected message, make
    // spoils the path, and is_kept tells whether what make left there is still in place.
    struct Case {
        std::string cause;
        std::function<void(const std::string& path)> make;
        std::function<bool(const std::string& path, const std::string& saved)> is_kept;
    };
    std::vector<Case> cases{
        {"Is a directory",
         [](const std::string& path) {
             fs::remove(path);
             // The inner folder has to survive as well, which shows that nothing was removed to
             // make room for a save.
             fs::create_directories(path + "/inside");
         },
         [](const std::string& path, const std::string&) {
             return fs::is_directory(path + "/inside");
         }},
        {"it is not a plain file",
         [](const std::string& path) {
             // Opening a fifo for reading waits until someone writes to it, so the game has to
             // look at the kind of file first, or the test would hang here.
             fs::remove(path);
             ::mkfifo(path.c_str(), 0600);
         },
         [](const std::string& path, const std::string&) { return fs::is_fifo(path); }},
        {"Input/output error",
         [](const std::string& path) {
             // This one can be opened, and fails only when it is read.
             fs::remove(path);
             fs::create_symlink("/proc/self/mem", path);  // its start is never mapped
         },
         [](const std::string& path, const std::string&) { return fs::is_symlink(path); }},
        {"it is a link to /nonexistent/file01, which is not there",  // a drive not mounted
         [](const std::string& path) {
             // A link without its target must not pass for a missing save, or the next save would
             // replace the link or try to create the target.
             fs::remove(path);
             fs::create_symlink("/nonexistent/file01", path);
         },
         [](const std::string& path, const std::string&) {
             return fs::is_symlink(path) && !fs::exists("/nonexistent");
         }},
    };
    if (::geteuid() != 0) {  // who may read any file
        cases.push_back({"Permission denied",
                         [](const std::string& path) { fs::permissions(path, fs::perms::none); },
                         [](const std::string& path, const std::string& saved) {
                             // Made readable again first, since the comparison needs the bytes.
                             fs::permissions(path, fs::perms::owner_read);
                             return read_file(path) == saved;
                         }});
    }
    for (const Case& row : cases) {
        SCOPED_TRACE(row.cause);
        Play play;
        Game& game = play.game();
        play.new_game();
        play.enter(rm_ruins01);
        // A good save comes first and is spoilt afterwards, so there is something to lose.
        ASSERT_TRUE(save_game(game));
        const std::string path = game.files.path(save_file);
        const std::string saved = read_file(path).value();
        row.make(path);
        const std::string failure = "Could not read " + path + ": " + row.cause;

        // Each call returns false, so the || runs all three, and still there must be one warning
        // and one prompt.
        EXPECT_FALSE(has_save(game) || load_game(game) || has_save(game));
        ASSERT_NE(game.prompt(), nullptr);
        EXPECT_EQ(game.prompt()->caption(), failure);
        EXPECT_EQ(play.warnings(), std::vector{failure});

        // The attempt to save reports the failure again, this time with what came of it.
        EXPECT_FALSE(save_game(game));
        EXPECT_EQ(play.warnings().back(), failure + "; it is kept, and the game was not saved");
        EXPECT_TRUE(row.is_kept(path, saved));
        // The refusal comes before anything is written beside the save.
        EXPECT_FALSE(game.files.exists("file01.new"));
    }
}

// A save that the player keeps elsewhere, behind a link, and private, stays so through every load
// and save.
TEST(Saving, ASaveBehindALinkStaysThereAndKeepsItsPermissions) {
    namespace fs = std::filesystem;
    const TemporaryFolder elsewhere;
    Play play;
    Game& game = play.game();
    play.new_game();
    play.enter(rm_ruins01);
    ASSERT_TRUE(save_game(game));
    const std::string link = game.files.path(save_file);
    const std::string kept = elsewhere.path() + "/file01";
    // A rename works only within one file system, so both folders have to be on the same one.
    fs::rename(link, kept);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(kept, link);

    std::string before = read_file(kept).value();
    // The two ways in which the game writes a save: the new salt after a load, and a save proper.
    // Each must pass through the link to the file behind it.
    for (const auto& write :
         std::vector<std::function<bool()>>{[&] { return has_save(game) && load_game(game); },
                                            [&] {
                                                play.enter(rm_ruins04, Point{500, 210});
                                                return save_game(game);
                                            }}) {
        EXPECT_TRUE(write());
        EXPECT_TRUE(fs::is_symlink(link));
        // Changed bytes at the far end show that the write arrived there; a new file in the link's
        // place would leave these as they were.
        EXPECT_NE(read_file(kept), before);
        EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // One entry means that no file from the writing was left beside the save.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), {}), 1);
        before = read_file(kept).value();
    }
    // Reads through the link what the second write put there, hence the room entered for it.
    ASSERT_TRUE(load_game(game));
    EXPECT_EQ(game.overworld.location, "rm_ruins04");
    EXPECT_TRUE(play.warnings().empty());
}

TEST(Saving, ValuesOfTheWrongKindOrSizeReadAsSomethingHarmless) {
    Play play;
    // Entry 5 is a number given as text and is taken as 4. Texts that are no finite number, and
    // null, become 0, and 1e300 is cut to 9999999. Among the text entries a number is spelled out,
    // while an object or a deep array becomes empty.
    const std::string file =
        forged(R"("flag_5":"4","flag_4":"many","flag_9":"inf","flag_10":null,"flag_17":1e300,)"
               R"("flag_18":-1e300,"flag_19":1.5,"flag_20":{"a":1},"flag_21":)" +
               std::string(30'000, '[') + std::string(30'000, ']'));
    put(play, save_file, file);
    // The length is given because of the zero byte in the middle, at which the text would
    // otherwise end.
    put(play, game_ini_file, std::string("[fl\xFF\n=\x01\0[flag]\n0", 16));
    ASSERT_TRUE(load_game(play.game()));
    for (const auto& [entry, value] : std::map<int, std::string>{{0, "null"},
                                                                 {4, "0"},
                                                                 {5, "4"},
                                                                 {9, "0"},
                                                                 {10, "0"},
                                                                 {17, "9999999"},
                                                                 {18, "-9999999"},
                                                                 {19, "1.5"},
                                                                 {20, ""},
                                                                 {21, ""}}) {
        EXPECT_EQ(play.game().flag.spelled(entry), value) << entry;
    }
    // Where an ordinary load writes a new salt, this one has to leave the file byte for byte.
    EXPECT_TRUE(play.game().files.read(save_file) == file);
}

TEST(Saving, AWriteBackThatFailsOrWouldNotLoadLeavesTheFileAndTheLoad) {
    std::string swelling;  // three times as long once it is escaped
    for (int letter = 0; letter < 20'000; ++letter) swelling += "é";
    for (const bool blocked : {true, false}) {
        Play play;
        const std::string file =
            forged(R"("flag_5":4,"flag_19":")" + (blocked ? "" : swelling) + '"');
        put(play, save_file, file);
        // A folder under the name of the new file makes the write fail, while the save itself can
        // still be read.
        if (blocked) std::filesystem::create_directory(play.game().files.path("file01.new"));
        EXPECT_TRUE(load_game(play.game()));
        EXPECT_TRUE(play.game().files.read(save_file) == file);
        // The load has worked, so the failure goes to the warnings and no prompt is raised for it.
        ASSERT_EQ(play.warnings().size(), 1);
        EXPECT_EQ(play.game().prompt(), nullptr);
        if (blocked) {
            EXPECT_EQ(
                play.warnings()[0],
                "Could not write " + play.game().files.path("file01.new") + ": Is a directory");
        }
    }
}

TEST(Saving, RubbishInTheIniFilesReadsAsDefaultsAndIsNotWrittenOverAtTheStart) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    Random random(1);
    std::string rubbish(5000, ' ');
    // The seed is fixed, so each run gets the same rubbish. The zero byte is left out.
    for (char& byte : rubbish) byte = static_cast<char>(random.integer(1, 255));
    // Both files are written, since the first write returns no error and the || goes on to the
    // second.
    ASSERT_FALSE(files.write(settings_file, rubbish) || files.write(game_ini_file, rubbish));

    Play play({.files = folder.path()});
    play.wait(5);
    EXPECT_TRUE(read_settings(play.game()) == Settings{});
    EXPECT_EQ(stored_name(play.game(), "null"), "null");
    // A start without a settings file writes one, but here both files must still hold the rubbish
    // after the start and five frames.
    EXPECT_TRUE(files.read(settings_file) == rubbish && files.read(game_ini_file) == rubbish);
}

// The name and the settings that the game cannot read may still be good: each is shown once, the
// game goes on with the defaults, and nothing replaces them until they can be read again.
TEST(Saving, AnIniFileThatCannotBeReadIsShownOnceAndWrittenOverOnlyOnceItCanBe) {
    namespace fs = std::filesystem;
    // The same idea as for the save: what to expect in the message, how to spoil the file, and how
    // to tell that it was left alone. Here old is what the file held before it was spoilt.
    struct Kind {
        std::string cause;
        std::function<void(const std::string& path)> make;
        std::function<bool(const std::string& path, const std::string& old)> is_kept;
    };
    // With a section of the player's own, which the game does not know.
    const auto swollen = [](const std::string& old) {
        // 2 << 20 is 2,097,152 bytes, twice the limit of 1 MiB. The part in front is still a good
        // file, so only the length is wrong.
        return old + "[mine]\nnote=\"" + std::string(2 << 20, 'x') + "\"\n";
    };
    std::vector<Kind> kinds{
        {"Is a directory",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directories(path + "/inside");
         },
         [](const std::string& path, const std::string&) {
             return fs::is_directory(path + "/inside");
         }},
        {"it is a link to /nonexistent/file, which is not there",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_symlink("/nonexistent/file", path);
         },
         [](const std::string& path, const std::string&) { return fs::is_symlink(path); }},
        {"it is longer than 1 MiB",
         [&](const std::string& path) {
             ASSERT_FALSE(write_file(path, swollen(read_file(path).value())));
         },
         [&](const std::string& path, const std::string& old) {
             return read_file(path) == swollen(old);
         }},
    };
    if (::geteuid() != 0) {  // who may read any file
        kinds.push_back({"Permission denied",
                         [](const std::string& path) { fs::permissions(path, fs::perms::none); },
                         [](const std::string& path, const std::string& old) {
                             fs::permissions(path, fs::perms::owner_read);
                             const bool same = read_file(path) == old;
                             // Locked again, so that asking leaves the file as unreadable as it
                             // was.
                             fs::permissions(path, fs::perms::none);
                             return same;
                         }});
    }
    for (const std::string_view file : {settings_file, game_ini_file}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(file) + ": " + kind.cause);
            const TemporaryFolder folder;
            const Files files(folder.path());
            const Settings chosen{Quality::low, 2, true, WindowSize::small};
            {
                // A first game fills both files with values that differ from the defaults, and
                // ends before one of them is spoilt.
                Play play({.files = folder.path()});
                play.new_game("Ada");
                store_fun(play.game(), 15);
                write_settings(play.game(), chosen);
                play.enter(rm_ruins01);
                ASSERT_TRUE(save_game(play.game()));
            }
            const std::string path = files.path(file);
            const std::string old = files.read(file).value();
            // From here on one file is spoilt and the other is good, so the checks below expect
            // defaults from the one and the stored values from the other.
            kind.make(path);
            const auto is_kept = [&] { return kind.is_kept(path, old); };
            const std::string failure = "Could not read " + path + ": " + kind.cause;

            Play play({.files = folder.path()});
            Game& game = play.game();
            play_to_the_menu(play);
            EXPECT_TRUE(play.world().any<ContinueScreen>());
            EXPECT_EQ(play.warnings(), std::vector{failure});
            EXPECT_EQ(game.settings, file == settings_file ? Settings{} : chosen);
            EXPECT_EQ(stored_name(game, "null"), file == game_ini_file ? "null" : "Ada");
            EXPECT_EQ(stored_fun(game), file == game_ini_file ? 0 : 15);

            // These write to both files. The writes to the spoilt one must be given up without a
            // second warning, a prompt or a file left beside it.
            store_name(game, "Bea");
            store_fun(game, 0);
            write_settings(game, Settings{});
            EXPECT_EQ(play.warnings(), std::vector{failure});
            EXPECT_EQ(game.prompt(), nullptr);
            EXPECT_TRUE(is_kept());
            EXPECT_FALSE(files.exists(std::string(file) + ".new"));

            // Mended, it is read and written as ever.
            fs::remove_all(path);
            // The old content returns while the same game is running, so the refusal must not
            // outlast its cause.
            ASSERT_FALSE(files.write(file, old));
            const bool is_settings = file == settings_file;
            EXPECT_TRUE(is_settings ? read_settings(game) == chosen
                                    : stored_name(game, "null") == "Ada");
            store_name(game, "Cyd");
            write_settings(game, Settings{});
            EXPECT_TRUE(is_settings ? read_settings(game) == Settings{}
                                    : stored_name(game, "null") == "Cyd");
            EXPECT_EQ(play.warnings().size(), 1);
        }
    }
}

// Some systems limit the size of the files that a program may write, and end it by a signal at the
// limit. The game goes on: the write back of a load is given up, a save is refused as on a full
// disk, and the old save stays, with nothing beside it.
TEST(Saving, UnderALimitOnTheSizeOfFilesTheSaveIsRefusedAndTheGameGoesOn) {
    const TemporaryFolder folder;
    leave_save(folder.path());
    const Files files(folder.path());
    const std::string old = files.read(save_file).value();
    constexpr rlim_t limit = 1000;
    // A save within the limit could be written, and the test would prove nothing.
    ASSERT_GT(old.size(), limit);

    // In a process of its own, started as a program starts, for the signal would end this one.
    std::array<int, 2> pipe{};
    // Carries the child's report, as a check that failed in the child would not reach this
    // process.
    ASSERT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = ::fork();
    // The child leaves through _exit, so the exit handlers and destructors it has copied, such as
    // that of the folder, do not run there as well.
    if (child == 0) {
        ::close(pipe[0]);
        // A signal that is ignored stays so across a fork, so the default, which ends the process,
        // is set again. The game itself has to prevent that end.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string said;
        try {
            // The limit already holds here, so the write back after the load is the first to meet
            // it.
            MenuPlay play(folder.path());
            said += play.on<ContinueScreen>() ? "continue\n" : "title\n";
            play.keys("z");
            play.wait_until([&] { return play.game().room() == rm_ruins04; });
            said += save_game(play.game()) ? "saved\n" : "refused\n";
            said += (play.game().prompt() != nullptr ? play.game().prompt()->caption() : "") + '\n';
            for (const std::string& warning : play.warnings()) said += warning + '\n';
        } catch (const std::exception& error) {
            said += error.what();
        }
        ::write(pipe[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    // With the parent's writing end closed, read returns 0 once the child has ended. The pipe is
    // emptied before waitpid, so the child cannot be held up by a full one.
    std::string said;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the game was ended by signal " << WTERMSIG(status);

    const std::string refusal = "Could not write " + files.path("file01.new") + ": File too large";
    const std::string unsaved = refusal + "; the game was not saved\n";
    // The report in order: the menu offered the save, saving was refused, then the prompt, then
    // two warnings. The first is from the write back and names no outcome; the second is from the
    // save and repeats the prompt.
    EXPECT_EQ(said, "continue\nrefused\n" + unsaved + refusal + '\n' + unsaved);
    EXPECT_EQ(files.read(save_file), old);
    EXPECT_FALSE(files.exists("file01.new"));
}

// Whatever the length of the path, or of the one that a link in its place names, the cause and
// what came of it show whole in the box, where the paths are shortened in their middles.
TEST(Saving, AFailureUnderALongPathShowsItsCauseAndWhatCameOfIt) {
    namespace fs = std::filesystem;
    // Adds whole folders of 41 characters, slash included, since a single name may not be that
    // long. The result can pass the length a little: a path of 20 becomes 512 for 500.
    const auto lengthened = [](std::string path, std::size_t length) {
        while (path.size() < length) path += "/" + std::string(40, 'a');
        return path;
    };
    for (const auto& [is_linked, length] : std::vector<std::pair<bool, std::size_t>>{
             {false, 500}, {false, 3000}, {true, 420}, {true, 1100}, {true, 3000}}) {
        SCOPED_TRACE(testing::Message() << (is_linked ? "a link to " : "a folder of ") << length);
        const TemporaryFolder top;
        // With a link, the player's folder stays short and only the target named by the link is
        // long.
        Play play(
            {.files = (is_linked ? top.path() : lengthened(top.path(), length)) + "/vexmoor"});
        Game& game = play.game();
        play.new_game();
        play.enter(rm_ruins01);
        // This save creates the folders on the way. Then the file makes room for something
        // unreadable.
        ASSERT_TRUE(save_game(game));
        const std::string save = game.files.path(save_file);
        fs::remove(save);
        const std::string outcome = "; it is kept, and the game was not saved";
        std::string cause = ": Is a directory";
        std::string start = "Could not read " + top.path() + "/aaa";
        std::string end = "aaa/vexmoor/file01" + cause + outcome;
        if (is_linked) {
            const std::string target = lengthened(top.path(), length) + "/file01";
            fs::create_symlink(target, save);  // as to a drive that is not there
            cause = ": it is a link to " + target + ", which is not there";
            start = "Could not read " + save + ": it is a link to " + top.path() + "/aaa";
            end = "aaa/file01, which is not there" + outcome;
        } else {
            fs::create_directory(save);
        }

        EXPECT_FALSE(save_game(game));
        // The warning holds the paths in full; only the caption of the prompt is shortened.
        EXPECT_EQ(play.warnings().back(), "Could not read " + save + cause + outcome);
        ASSERT_NE(game.prompt(), nullptr);
        const std::string& shown = game.prompt()->caption();
        EXPECT_TRUE(shown.starts_with(start)) << shown;
        EXPECT_TRUE(shown.ends_with(end)) << shown;
        // The cut has to fall inside the long run of folders, so that both ends of the path can
        // still be read.
        EXPECT_NE(shown.find("aaa...aaa"), std::string::npos) << shown;

        // Its last row stands above the row of keys at the box's foot.
        const Image shot = play.shot();
        int lowest = 0;
        // y grows downwards, so the last white pixel found is on the lowest row of text. A caption
        // that was cut off would end above 250, and one that ran on would pass 305.
        for (int y = 150; y < 330; ++y) {
            for (int x = 60; x < 580; ++x) {
                if (shot.at(x, y) == colors::white) lowest = y;
            }
        }
        EXPECT_GT(lowest, 250);
        EXPECT_LT(lowest, 305);
    }
}

// A write that fails says what came of it, as a read does.
TEST(Saving, AFailedWriteSaysWhatCameOfIt) {
    // A file, a call that writes it, and the words that must follow the cause when this fails.
    struct Case {
        std::string_view file;
        std::function<void(Game& game)> write;
        std::string outcome;
    };
    for (const Case& row :
         std::vector<Case>{{save_file, [](Game& game) { EXPECT_FALSE(save_game(game)); },
                            "the game was not saved"},
                           {game_ini_file, [](Game& game) { store_name(game, "Bea"); },
                            "the name is kept only until the game closes"},
                           {settings_file, [](Game& game) { write_settings(game, {}); },
                            "the settings are kept only until the game closes"}}) {
        SCOPED_TRACE(row.file);
        Play play;
        Game& game = play.game();
        play.new_game("Ada");
        play.enter(rm_ruins01);
        const std::string beside = game.files.path(std::string(row.file) + ".new");
        // A folder under the .new name stops the write, while the file itself stays good, so the
        // message must be about writing and not reading.
        std::filesystem::create_directory(beside);

        row.write(game);
        const std::string failure =
            "Could not write " + beside + ": Is a directory; " + row.outcome;
        EXPECT_EQ(play.warnings(), std::vector{failure});
        ASSERT_NE(game.prompt(), nullptr);
        EXPECT_EQ(game.prompt()->caption(), failure);
    }
}

// A link to a drive that is not there, in the place of the player's folder or of one above it, is
// named with the drive: once for the settings and the name, and at each save.
TEST(Saving, AFolderOnADriveThatIsNotThereIsNamedWithTheDrive) {
    namespace fs = std::filesystem;
    // First the link is the player's folder itself, then it is the folder above it.
    for (const std::string below : {"", "/vexmoor"}) {
        SCOPED_TRACE(below);
        const TemporaryFolder folder;
        const std::string link = folder.path() + "/drive";
        fs::create_symlink("/nonexistent/drive", link);
        Play play({.files = link + below});
        Game& game = play.game();
        play_to_the_menu(play);
        store_name(game, "Ada");
        const std::string cause = "Could not enter the folder " + link +
                                  ": it is a link to /nonexistent/drive, which is not there";
        // The start and store_name both run into the missing drive, but one warning stands for
        // them.
        EXPECT_EQ(play.warnings(),
                  std::vector{cause + "; the settings are kept only until the game closes"});

        for (int save = 1; save <= 2; ++save) {
            EXPECT_FALSE(save_game(game));
            // Each save is an act of the player and is answered each time, so the count goes to 2
            // and then to 3.
            EXPECT_EQ(play.warnings().size(), 1 + save);
            EXPECT_EQ(play.warnings().back(), cause + "; the game was not saved");
        }
        EXPECT_TRUE(fs::is_symlink(link));
        // Nothing may be created where the link points, or a drive mounted later would find a
        // folder in its place.
        EXPECT_FALSE(fs::exists("/nonexistent"));
    }
}

TEST(Saving, AFolderThatCannotBeMadeFailsTheSaveAndNamesTheFile) {
    Play play;
    play.new_game();
    // Exchanged after the start, so the warnings below come from these two calls and not from the
    // start, which had a working folder.
    play.game().files = Files("/dev/null/vexmoor");
    EXPECT_FALSE(save_game(play.game()) || has_save(play.game()));
    EXPECT_EQ(play.warnings(),
              std::vector<std::string>{"Could not write /dev/null/vexmoor/file01: Not a directory; "
                                       "the game was not saved"});
}

}  // namespace
}  // namespace vexmoor
