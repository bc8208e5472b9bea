/*
 * Tests how the player's files are read and written in real temporary folders, then how settings
 * text is parsed and how assets are loaded. The file tests set up a state on disk with plain
 * system calls, read or write through Files, and compare both the result and what then stands in
 * the folder. For writers that meet, a forked process stops inside its write at a chosen step and
 * reports over a pipe, while the parent frees or kills it, in one test from a callback that runs
 * inside the parent's own write. Error messages are compared in full in many places, so a change
 * of their wording shows up here.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/content.h"
#include "platform/bench.h"
#include "platform/ini.h"
#include "support/file_size_limit.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::IsSubstring;
using vexmoor::FileSizeLimit;
using vexmoor::TemporaryFolder;

TEST(Files, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
    const TemporaryFolder folder;
    // Neither not nor yet exists so far: the read has to take that as a missing file, and the
    // first write has to make both folders.
    const Files files(folder.path() + "/not/yet");
    EXPECT_EQ(files.read("save"), std::nullopt);
    // write returns an optional failure, so a result that tests as false means that the bytes were
    // written.
    ASSERT_FALSE(files.write("save", "old"));
    // Opened before the second write, so it stays tied to the first file. If the name is given to
    // a new file, this stream still reads "old"; if the file were overwritten in place, it would
    // read the new bytes.
    std::ifstream reader(files.path("save"));

    // The length is given because a plain literal would end at the NUL, after one byte.
    const std::string bytes("n\0w", 3);
    ASSERT_FALSE(files.write("save", bytes));
    EXPECT_EQ(files.read("save"), bytes);
    EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");  // never written over
    // path("") is the folder itself, so a count of 1 means that no half-made file stayed beside
    // save.
    EXPECT_EQ(std::distance(fs::directory_iterator(files.path("")), {}), 1);
}

TEST(Files, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    ASSERT_FALSE(files.write("save", "old"));
    // The three bytes of "new" are one more than the limit of 2. The limit object dies with the
    // lambda, before the checks below and the last write.
    const auto failure = [&] {
        const FileSizeLimit full(2);
        return files.write("save", "new");
    }();
    ASSERT_TRUE(failure);
    EXPECT_PRED_FORMAT2(IsSubstring, files.path("save"), failure->message);
    EXPECT_EQ(files.read("save"), "old");
    EXPECT_FALSE(files.exists("save.new"));
    // Here the file save is used as if it were a folder, so even a write of no bytes has to report
    // a failure.
    EXPECT_TRUE(Files(files.path("save")).write("inside_a_file", ""));
}

TEST(Files, TellsAMissingFileFromOneThatIsThereButCannotBeRead) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    // Both writes run unless the first fails, as || stops at the first failure. The long file is 2
    // << 20 = 2,097,152 bytes, twice the 1 MiB that the message names.
    ASSERT_FALSE(files.write("plain", "bytes") || files.write("long", std::string(2 << 20, 'x')));
    fs::create_directory(files.path("folder"));
    // A plain open for reading waits until a pipe has a writer, and this one has none, so contents
    // must turn it down without waiting on it.
    ASSERT_EQ(::mkfifo(files.path("pipe").c_str(), 0600), 0);
    ASSERT_FALSE(files.write("secret", "bytes"));
    fs::permissions(files.path("secret"), fs::perms::none);
    const bool is_root = ::geteuid() == 0;                        // who may read any file
    // The link can be opened, but a read at offset 0 fails, which tests an error that comes after
    // a successful open.
    fs::create_symlink("/proc/self/mem", files.path("failing"));  // its start is never mapped
    fs::create_symlink(files.path("gone"), files.path("lost"));   // as to a drive not mounted
    fs::create_symlink("loop", files.path("loop"));               // which leads back into itself

    // Returns the whole variant rather than the failure alone, so that both branches of the
    // conditional for "secret" have the same type.
    const auto failure = [&](const std::string& name, const std::string& cause) {
        return FileContents(ReadFailure{"Could not read " + files.path(name) + ": " + cause});
    };
    // A path below a missing folder, or below a plain file, counts as missing. A path below the
    // looping link is a failure instead, and it names the link that could not be passed, not the
    // file asked for.
    for (const auto& [name, expected] : std::vector<std::pair<std::string, FileContents>>{
             {"plain", "bytes"},
             {"missing", FileMissing{}},
             {"missing/inside", FileMissing{}},
             {"plain/inside", FileMissing{}},
             {"long",
              FileTooLong{"Could not read " + files.path("long") + ": it is longer than 1 MiB"}},
             {"folder", failure("folder", "Is a directory")},
             {"pipe", failure("pipe", "it is not a plain file")},
             {"failing", failure("failing", "Input/output error")},
             {"lost",
              failure("lost", "it is a link to " + files.path("gone") + ", which is not there")},
             {"loop", failure("loop", "Too many levels of symbolic links")},
             {"loop/inside", ReadFailure{"Could not enter the folder " + files.path("loop") +
                                         ": Too many levels of symbolic links"}},
             {"secret",
              is_root ? FileContents("bytes") : failure("secret", "Permission denied")}}) {
        SCOPED_TRACE(name);
        const FileContents contents = files.contents(name);
        // This must stop the test on a mismatch, since std::get below throws if contents holds
        // another alternative than expected.
        ASSERT_EQ(contents.index(), expected.index());
        if (const auto* bytes = std::get_if<std::string>(&expected)) {
            EXPECT_EQ(std::get<std::string>(contents), *bytes);
            EXPECT_EQ(files.read(name), *bytes);
        } else {
            // read gives the same empty result for a missing, a too long and an unreadable file,
            // so a caller that has to tell them apart needs contents.
            EXPECT_EQ(files.read(name), std::nullopt);
        }
        if (const auto* cause = std::get_if<ReadFailure>(&expected)) {
            EXPECT_EQ(std::get<ReadFailure>(contents).message, cause->message);
        }
        if (const auto* cause = std::get_if<FileTooLong>(&expected)) {
            EXPECT_EQ(std::get<FileTooLong>(contents).message, cause->message);
        }
    }
}

TEST(Files, AFailedWriteNamesTheFileThatFailed) {
    // A folder at save.new stops the making of the new file, and a folder at save stops the last
    // step, when the new file takes its name. The message has to name whichever path was at fault.
    for (const std::string in_the_way : {"save.new", "save"}) {
        const TemporaryFolder folder;
        const Files files(folder.path());
        fs::create_directory(files.path(in_the_way));
        const auto failure = files.write("save", "new");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message,
                  "Could not write " + files.path(in_the_way) + ": Is a directory");
        EXPECT_TRUE(fs::is_directory(files.path(in_the_way)));
        // One entry is the folder in the way. With save blocked, this also shows that a new file
        // made before the failure was taken away again.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    }
}

// The new file is made fresh beside the old one: what stood in its place is removed and never
// written through, or, if it is not a file, left for the player and named.
TEST(Files, WhateverStandsWhereTheNewFileGoesIsClearedOrRefusedAndNeverWrittenThrough) {
    // A fatal assertion needs a function that returns void, and it leaves this lambda alone, not
    // the test that calls it.
    const auto make_pipe = [](const std::string& path) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    };
    struct Case {
        std::string in_the_way;
        std::function<void(const Files& files, const std::string& beside)> make;
        std::string refusal = {};  // none if the write goes through
    };
    for (const Case& row : std::vector<Case>{
             {"a file",
              [](const Files&, const std::string&beside) { std::ofstream(beside) << "x"; }},
             {"a second name of another file",
              [](const Files&files, const std::string&beside) {
                  // Both names share one file, so opening save.new and truncating it would wipe
                  // other as well. It has to be unlinked first.
                  fs::create_hard_link(files.path("other"), beside);
              }},
             {"a link to another file",
              [](const Files&files, const std::string&beside) {
                  fs::create_symlink(files.path("other"), beside);
              }},
             {"a link to a pipe",
              [&](const Files&files, const std::string&beside) {
                  make_pipe(files.path("pipe"));
                  fs::create_symlink(files.path("pipe"), beside);
              }},
             {"a link to nothing",
              [](const Files&files,
                 const std::string&beside) { fs::create_symlink(files.path("nothing"), beside); }},
             {"a pipe", [&](const Files&, const std::string&beside) { make_pipe(beside); },
              "it is not a plain file"},
             {"a folder",
              [](const Files&,
                 const std::string&beside) { fs::create_directories(beside + "/inside"); },
              "Is a directory"}}) {
        SCOPED_TRACE(row.in_the_way);
        const TemporaryFolder folder;
        const Files files(folder.path());
        // other has to exist before row.make runs, because two of the rows link to it.
        ASSERT_FALSE(files.write("save", "old") || files.write("other", "other"));
        const std::string beside = files.path("save.new");
        row.make(files, beside);
        // Held open, so that a pipe written through takes the bytes rather than hold the test up.
        const int reader = fs::is_fifo(beside) ? ::open(beside.c_str(), O_RDWR | O_NONBLOCK) : -1;
        // symlink_status looks at the entry itself, so a link is recorded as a link and not as
        // what it names.
        const fs::file_type standing = fs::symlink_status(beside).type();

        const auto failure = files.write("save", "new");
        if (reader >= 0) {
            std::array<char, 8> piped{};
            // An empty pipe that still has a writer, here this very descriptor, gives -1 in
            // non-blocking mode rather than 0 for the end. A count above 0 would mean that bytes
            // came through.
            EXPECT_EQ(::read(reader, piped.data(), piped.size()), -1) << "written into the pipe";
            ::close(reader);
        }
        // Bytes written through the hard link or the symbolic link would land in other, and
        // through the dangling link they would create nothing.
        EXPECT_EQ(files.read("other"), "other");
        EXPECT_FALSE(files.exists("nothing"));
        if (row.refusal.empty()) {
            // The message is streamed only if the expectation fails, which is when failure holds a
            // value to dereference.
            EXPECT_EQ(failure, std::nullopt) << failure->message;
            EXPECT_EQ(files.read("save"), "new");
            EXPECT_FALSE(files.exists("save.new"));
        } else {
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->message, "Could not write " + beside + ": " + row.refusal);
            EXPECT_EQ(files.read("save"), "old");
            // The folder in the way has another one inside it. Its type must be as it was before
            // the write, neither cleared nor replaced by a file.
            EXPECT_EQ(fs::symlink_status(beside).type(), standing);
        }
    }
}

// A link that the player put in a file's place stays, and the file that it names is replaced,
// beside itself and with its own permission bits. A new file is made as ever.
TEST(Files, AWriteFollowsALinkAndKeepsTheFilesPermissions) {
    const TemporaryFolder folder;
    const Files files(folder.path());
    // status follows links, so for a link this gives the permissions of the file at its end.
    const auto mode = [&](const std::string& name) {
        return fs::status(files.path(name)).permissions();
    };
    // The mask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_FALSE(files.write("fresh", "new"));
    // With a mask of 022 a new file gets 0644, and with 077 it gets 0600.
    EXPECT_EQ(mode("fresh"), fs::perms(0644U & ~mask));

    // A set-id bit is no permission, and a file of the game's is never run.
    for (const auto& [had, kept] : std::vector<std::pair<mode_t, mode_t>>{{0600, 0600},
                                                                          {0640, 0640},
                                                                          {0400, 0400},
                                                                          {0755, 0755},
                                                                          {04755, 0755},
                                                                          {02750, 0750},
                                                                          {01600, 0600}}) {
        SCOPED_TRACE(had);
        ASSERT_FALSE(files.write("plain", "old"));
        ASSERT_EQ(::chmod(files.path("plain").c_str(), had), 0);
        // In the 0400 row an ordinary user may not open the old file for writing, so this works
        // only because the name is given to a new file that takes over the mode.
        ASSERT_FALSE(files.write("plain", "new"));
        // What is kept is the low nine bits: 04755 & 0777 = 0755, and 01600 & 0777 = 0600.
        EXPECT_EQ(mode("plain"), fs::perms(kept));
        EXPECT_EQ(files.read("plain"), "new");
    }

    const Files elsewhere(folder.path() + "/drive");
    ASSERT_FALSE(elsewhere.write("save", "old"));
    fs::permissions(elsewhere.path("save"), fs::perms(0600));
    // A relative target is resolved from the folder that holds the link, so this leads to the save
    // in drive.
    fs::create_symlink("drive/save", files.path("save"));
    fs::create_symlink(files.path("save"), files.path("link to the link"));
    for (const std::string name : {"save", "link to the link"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(files.write(name, name));
        EXPECT_TRUE(fs::is_symlink(files.path(name)));
        EXPECT_EQ(elsewhere.read("save"), name);
        EXPECT_EQ(mode("save"), fs::perms(0600));
        // The new file could have been left in three places: beside the first link, beside the
        // second, or beside the file at the end. None may remain.
        EXPECT_FALSE(files.exists("save.new") || files.exists("link to the link.new") ||
                     elsewhere.exists("save.new"));
    }

    // A link to a drive that is not there is kept for when it comes back.
    fs::create_symlink(folder.path() + "/unmounted/save", files.path("lost"));
    const auto failure = files.write("lost", "new");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, "Could not write " + files.path("lost") + ": it is a link to " +
                                    folder.path() + "/unmounted/save, which is not there");
    EXPECT_TRUE(fs::is_symlink(files.path("lost")));
    // A write makes the missing folders of its own path, as with not/yet in the first test, but
    // not those that a link leads into. Making them here would put the save on the wrong drive.
    EXPECT_FALSE(fs::exists(folder.path() + "/unmounted"));
}

// Beside the file that a link names, the player may keep files of their own, which the game cannot
// tell from one that it left there: nothing there is removed, written through or refused.
TEST(Files, AWriteThroughALinkRemovesNothingBesideTheFileItNames) {
    struct Case {
        std::string beside;  // what the player keeps at notes.new
        std::function<void(const std::string& path)> make;
    };
    for (const Case& row : std::vector<Case>{
             {"a file", [](const std::string& path) { std::ofstream(path) << "mine"; }},
             {"a link to a file",
              [](const std::string& path) {
                  std::ofstream(path + ".old") << "mine";
                  fs::create_symlink(path + ".old", path);
              }},
             {"a folder", [](const std::string& path) { fs::create_directories(path + "/in"); }},
             {"a pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }}}) {
        SCOPED_TRACE(row.beside);
        const TemporaryFolder folder;
        const Files files(folder.path() + "/data");
        const Files elsewhere(folder.path() + "/notes");
        // Writing other also makes the data folder, which must exist before a link can be put in
        // it.
        ASSERT_FALSE(elsewhere.write("notes", "old") || files.write("other", "other"));
        fs::create_symlink(elsewhere.path("notes"), files.path("save"));
        row.make(elsewhere.path("notes.new"));
        // A second neighbour with a numbered name, so that a write which moves on to the next free
        // name would be caught as well.
        ASSERT_FALSE(elsewhere.write("notes.new.1", "mine too"));
        // Maps each path below notes to its link target, its bytes, or "" for a folder or pipe.
        // Links are tested first because is_regular_file follows them, and a pipe must not be
        // read, as that could wait forever.
        const auto kept = [&] {
            std::map<std::string, std::string> all;
            for (const auto& entry : fs::recursive_directory_iterator(elsewhere.path(""))) {
                const fs::path path = entry.path();
                all[path.string()] = fs::is_symlink(path)        ? fs::read_symlink(path).string()
                                     : fs::is_regular_file(path) ? read_file(path).value()
                                                                 : "";
            }
            return all;
        };
        const auto before = kept();

        // The second write shows that the first left nothing behind that would block it or appear
        // beside the file.
        for (const std::string bytes : {"new", "newer"}) {
            ASSERT_EQ(files.write("save", bytes), std::nullopt);
            EXPECT_EQ(elsewhere.read("notes"), bytes);
            auto now = kept();
            // notes is the one entry that may differ, so it is set back in the snapshot and
            // everything else is compared exactly.
            now[elsewhere.path("notes")] = "old";
            EXPECT_EQ(now, before);
        }
        EXPECT_TRUE(fs::is_symlink(files.path("save")));
    }
}

// Another copy of the program, in a process of its own, that writes a file once and is held at a
// step of its write until it is let go.
class OtherCopy {
public:
    // The pipes are made before the fork so that both processes hold their ends, and each closes
    // the two it does not use. The parent must close told_[1], or its reads would not see the end
    // when the child exits.
    OtherCopy(const std::string& path, const std::string& bytes, WriteStep held_at) {
        EXPECT_EQ(::pipe(told_.data()), 0);
        EXPECT_EQ(::pipe(telling_.data()), 0);
        child_ = ::fork();
        // The child does not come back from this call, so it does not run the rest of the test as
        // a second copy.
        if (child_ == 0) write_held(path, bytes, held_at);
        ::close(told_[1]);
        ::close(telling_[0]);
    }
    // Two copies would own the same child and descriptors, and the second destructor would close
    // numbers that may belong to something else by then.
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    // Kills before it closes: closing telling_[1] first would end the held child's read and let
    // its write go on. It also cleans up when a failed assertion leaves the test early, and does
    // nothing to a child already waited for.
    ~OtherCopy() {
        kill();
        ::close(told_[0]);
        ::close(telling_[1]);
    }

    // False if it never got there, as when its write failed first.
    bool is_held() {
        // heard_ is kept because, when the hold was not reached, it contains the failure that
        // outcome has to return.
        heard_ = said(true);
        return heard_ == held;
    }
    // The child must still be alive, since a write to a pipe with no reader left raises SIGPIPE.
    // One byte is enough, as the child waits for a single one.
    void let_go() { ::write(telling_[1], "g", 1); }
    // SIGKILL gives the child no chance to tidy up, like a crash in mid-write. The guard matters
    // because ::kill takes 0 as the caller's whole process group and -1, which a failed fork
    // returns, as every process it may signal. Setting child_ to 0 makes a second call harmless.
    void kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        ::waitpid(std::exchange(child_, 0), nullptr, 0);
    }
    // What came of its write: nothing if it went through, or the failure.
    std::string outcome() {
        // Call is_held first, as it fills heard_, and let a held child go, or said waits out its
        // time limit. After a hold, what remains in the pipe up to its end is the outcome. If
        // there was no hold, heard_ already has it.
        std::string told = heard_ == held ? said(false) : heard_;
        ::waitpid(std::exchange(child_, 0), nullptr, 0);
        return told;
    }

private:
    // Sent with no separator after it: said(true) stops as soon as its text equals this word, and
    // the outcome that follows stays in the pipe for said(false).
    static constexpr std::string_view held = "held";

    // Runs in the child alone and ends with _exit, so that no destructor of the test runs there.
    // The child's TemporaryFolder would otherwise be destroyed while the parent still uses the
    // folder.
    [[noreturn]] void write_held(const std::string& path, const std::string& bytes,
                                 WriteStep held_at) {
        ::close(told_[0]);
        ::close(telling_[1]);
        // Set after the fork, so it changes the child's memory and leaves the parent's seam as it
        // was.
        set_write_seam({.reached = [&](WriteStep step) {
            if (step != held_at) return;
            ::write(told_[1], held.data(), held.size());
            // The read blocks until let_go sends its byte, which is what holds the write at this
            // step.
            char go = 0;
            ::read(telling_[0], &go, 1);
        }});
        const auto failure = write_file(path, bytes);
        const std::string outcome = failure ? failure->message : "";
        ::write(told_[1], outcome.data(), outcome.size());
        ::_exit(0);
    }

    // Until it says it is held, or until it ends. A silence of seconds is a failure.
    std::string said(bool until_held) {
        // Read one letter at a time, so that nothing after "held" is taken from the pipe too
        // early.
        std::string heard;
        while (!(until_held && heard == held)) {
            pollfd waiting{told_[0], POLLIN, 0};
            char letter = 0;
            // The limit of 10,000 ms applies to each letter, not to the whole text. A poll that
            // times out returns 0 and one that fails returns -1, and both end the wait.
            if (::poll(&waiting, 1, 10'000) != 1) {
                ADD_FAILURE() << "the other copy is silent";
                break;
            }
            // A read of 0 bytes means that the child's end is closed, so the child has finished or
            // was killed.
            if (::read(told_[0], &letter, 1) != 1) break;
            heard += letter;
        }
        return heard;
    }

    // 0 means that there is no child left to kill or wait for.
    pid_t child_ = 0;
    // told_ carries text from the child to the parent, and telling_ carries the go-ahead back. In
    // both, index 0 is the end to read and index 1 the end to write.
    std::array<int, 2> told_{};
    std::array<int, 2> telling_{};
    std::string heard_;
};

// What a folder holds, by name: the bytes of each file, or what each link names.
std::map<std::string, std::string> held_in(const std::string& folder) {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path path = entry.path();
        all[path.filename().string()] = fs::is_symlink(path)
                                            ? "-> " + fs::read_symlink(path).string()
                                            : read_file(path).value_or("?");
    }
    return all;
}

// Copies of the game that save into one folder at once take turns: neither takes the other's new
// file, the file is always one whole file, and each is told the truth of its own write. One that is
// stuck is waited for only so long, and what one that died left is cleared.
TEST(Files, CopiesWritingAtOnceTakeTurnsAndAreToldTheTruth) {
    enum class Then { lets_go, outlasts_the_wait, dies };
    struct Case {
        std::string other;  // what the other copy, held in its write, does once this one begins
        Then then;
        // A step left out of this map must not be reached: the refused write has "waiting" and
        // nothing more.
        std::map<std::string, std::string> seen;  // the file at each step of this copy's write
        bool is_refused = false;
    };
    const std::string turns = "another copy of the game is writing in the same folder";
    // Indexed by the numeric value of WriteStep, so the names must stay in the order of its
    // enumerators.
    constexpr std::array step_names{"waiting", "opened", "renaming"};
    // When the other copy is let go, this one finds "other's" as soon as it has its turn. When the
    // other dies, its bytes do not reach save, which stays "old" until this copy's rename.
    for (const Case& row : std::vector<Case>{
             {"lets go",
              Then::lets_go,
              {{"waiting", "old"}, {"opened", "other's"}, {"renaming", "other's"}}},
             {"outlasts the wait", Then::outlasts_the_wait, {{"waiting", "old"}}, true},
             {"dies", Then::dies, {{"waiting", "old"}, {"opened", "old"}, {"renaming", "old"}}}}) {
        // At both steps the other copy has not yet renamed its file into place, so save still
        // reads "old" while this copy waits.
        for (const WriteStep held_at : {WriteStep::opened, WriteStep::renaming}) {
            for (const bool is_linked : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "held " << step_names.at(static_cast<std::size_t>(held_at))
                             << (is_linked ? " through a link" : "") << ", then " << row.other);
                const TemporaryFolder folder;
                const Files files(folder.path() + "/data");
                const Files elsewhere(folder.path() + "/drive");
                // The folder where the real file stands. Through a link that is drive, and there
                // the turns, the new file and the path in the refusal belong.
                const Files& holding = is_linked ? elsewhere : files;
                ASSERT_FALSE(holding.write("save", "old") || files.write("other", "other"));
                if (is_linked) fs::create_symlink(elsewhere.path("save"), files.path("save"));
                // Taken before the other copy starts, so a leftover from either one would show.
                // The last write to go through decides save: "mine" as a rule, but "other's" where
                // this copy is refused and the other finishes later.
                auto expected = held_in(holding.path(""));
                expected["save"] = row.is_refused ? "other's" : "mine";

                OtherCopy other(files.path("save"), "other's", held_at);
                // The other copy must have its turn before this one starts, or there would be
                // nothing to wait for.
                ASSERT_TRUE(other.is_held());
                std::optional<std::string> other_outcome;
                bool is_begun = false;
                std::map<std::string, std::string> seen;
                const auto reached = [&](WriteStep step) {
                    const std::string name = step_names.at(static_cast<std::size_t>(step));
                    // Read before the other copy is let go below, as afterwards its rename could
                    // come at any moment and the result would depend on timing.
                    if (step == WriteStep::waiting) seen[name] = holding.read("save").value_or("");
                    // The other copy is let go or killed at the first step reached, and the flag
                    // keeps later steps from doing it again.
                    if (!std::exchange(is_begun, true)) {
                        if (row.then == Then::lets_go) other.let_go();
                        if (row.then == Then::dies) other.kill();
                    }
                    if (step == WriteStep::waiting) return;
                    // This copy has its turn by now. Reading the outcome to its end also makes
                    // sure that the other process is finished before save is read below.
                    if (row.then == Then::lets_go && !other_outcome) {
                        other_outcome = other.outcome();
                    }
                    seen[name] = holding.read("save").value_or("");
                };
                // Where the other copy goes on, the wait for it is the one the game has.
                set_write_seam({.reached = reached,
                                .longest_wait = row.is_refused ? std::chrono::milliseconds(300)
                                                               : longest_wait_for_a_turn});
                const auto failure = files.write("save", "mine");
                // The callback holds references to locals of this loop, so it must not outlive
                // them.
                set_write_seam({});
                // Let go only after this copy has given up, which shows that the refusal left the
                // other's write unharmed.
                if (row.then == Then::outlasts_the_wait) {
                    other.let_go();
                    other_outcome = other.outcome();
                }

                EXPECT_EQ(seen, row.seen);
                // A write that went through is given the text "written", so that one comparison
                // serves success and refusal.
                EXPECT_EQ(failure.value_or(WriteFailure{"written"}).message,
                          row.is_refused ? "Could not write " + holding.path("save") + ": " + turns
                                         : "written");
                if (row.then != Then::dies) {
                    // An empty outcome means that the other copy's write went through. A killed
                    // copy has none to compare.
                    EXPECT_EQ(other_outcome, "");
                }
                EXPECT_EQ(held_in(holding.path("")), expected);
            }
        }
    }
}

// In a folder that may not be read, which cannot be locked, a write goes on without turns.
TEST(Files, AFolderThatMayNotBeReadIsWrittenInWithoutTurns) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may read any folder";
    const TemporaryFolder folder;
    const Files files(folder.path() + "/data");
    ASSERT_FALSE(files.write("save", "old"));
    // Without the read bit the folder cannot be opened or listed, but write and execute still let
    // files be made and renamed in it.
    fs::permissions(files.path(""), fs::perms::owner_write | fs::perms::owner_exec);
    const auto failure = files.write("save", "new");
    // Put back before the checks, since held_in has to list the folder.
    fs::permissions(files.path(""), fs::perms::owner_all);
    EXPECT_EQ(failure, std::nullopt) << failure->message;
    EXPECT_EQ(held_in(files.path("")), (std::map<std::string, std::string>{{"save", "new"}}));
}

// However many writes through a link were cut short, a write goes through. Beside the file that
// the link names, they leave at most one file, named as the game's own, which the next write
// clears; the player's own files there stay.
TEST(Files, WritesCutShortThroughALinkLeaveAtMostOneFileOfTheGamesBesideItsFile) {
    const TemporaryFolder folder;
    const Files files(folder.path() + "/data");
    const Files elsewhere(folder.path() + "/notes");
    ASSERT_FALSE(elsewhere.write("notes", "old") || elsewhere.write("notes.new", "mine") ||
                 elsewhere.write("notes.new.1", "mine too") || files.write("other", "other"));
    fs::create_symlink(elsewhere.path("notes"), files.path("save"));
    // Taken once, before any write through the link, and compared after every cut.
    auto kept = held_in(elsewhere.path(""));

    const std::string leftover = "notes." + program_name() + "-new";
    // Each round has to clear what the one before it left, or the leftovers would pile up. Even
    // rounds are killed at opened and odd ones at renaming.
    for (int cut = 0; cut < 120; ++cut) {
        SCOPED_TRACE(cut);
        OtherCopy other(files.path("save"), "cut short",
                        cut % 2 == 0 ? WriteStep::opened : WriteStep::renaming);
        ASSERT_TRUE(other.is_held()) << other.outcome();
        other.kill();
        auto beside = held_in(elsewhere.path(""));
        // erase returns how many entries it removed, so this also requires that the leftover is
        // there, under exactly this name.
        EXPECT_EQ(beside.erase(leftover), 1);
        ASSERT_EQ(beside, kept);
    }
    ASSERT_EQ(files.write("save", "new"), std::nullopt);
    kept["notes"] = "new";
    EXPECT_EQ(held_in(elsewhere.path("")), kept);
    EXPECT_TRUE(fs::is_symlink(files.path("save")));
}

// A read and a write of the file both fail, naming that folder alone.
void expect_named_alone(const Files& files, const std::string& name, const std::string& folder) {
    SCOPED_TRACE(name);
    // Reading and writing share this one text, which names the folder and not the file asked for.
    const std::string refusal = "Could not enter the folder " + folder + ": Permission denied";
    const FileContents contents = files.contents(name);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(contents));
    EXPECT_EQ(std::get<ReadFailure>(contents).message, refusal);
    const auto failure = files.write(name, "new");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, refusal);
}

// Every file in a folder that may not be entered fails alike, naming that folder, however far above
// the files it is.
TEST(Files, AFolderThatCannotBeEnteredIsNamedForEveryFileInIt) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may enter any folder";
    // First the locked folder is the files' own, then it lies two levels above them.
    for (const std::string inside : {"", "/a/vexmoor"}) {
        SCOPED_TRACE(inside);
        const TemporaryFolder folder;
        const std::string locked = folder.path() + "/locked";
        const Files files(locked + inside);
        ASSERT_FALSE(files.write("save", "old"));
        // On a folder the execute bit is what allows passing through it, so without it the names
        // can be listed but nothing inside can be reached.
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        // Nothing can be looked up in a locked folder, so a missing file must give the same
        // failure as save. Calling it missing would be a guess.
        for (const std::string name : {"save", "missing"}) expect_named_alone(files, name, locked);
        fs::permissions(locked, fs::perms::owner_all);
        EXPECT_EQ(files.read("save"), "old");
    }

    // So is a folder into which a link in a file's place leads, however it names it.
    const TemporaryFolder folder;
    const std::string locked = folder.path() + "/locked";
    const Files files(folder.path() + "/data");
    const Files elsewhere(locked + "/saves");
    ASSERT_FALSE(elsewhere.write("save", "old") || files.write("other", "other"));
    fs::create_symlink(elsewhere.path("save"), files.path("save"));
    // Resolved from data, this leads up and into locked, yet the message must give the folder's
    // plain path with no ".." in it.
    fs::create_symlink("../locked/saves/save", files.path("relative"));
    fs::create_symlink(files.path("relative"), files.path("link to a link"));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string name : {"save", "relative", "link to a link"}) {
        expect_named_alone(files, name, locked);
        EXPECT_TRUE(fs::is_symlink(files.path(name)));
    }
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(elsewhere.read("save"), "old");
}

TEST(Files, ThePlayersFolderIsNeverRelativeAndWithoutOneTheGameRefusesToStart) {
    const std::string refusal =
        "there is no home folder to keep the player's files in: neither HOME nor XDG_DATA_HOME "
        "names one, and the account has none";
    // The places are tried from left to right, and an empty or relative one is passed over: in the
    // second row "data" gives way to /home/ada. The first place takes the game's name directly,
    // and the other two have .local/share put between.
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
    // An empty optional marks a variable that was not set, so that it is not brought back as an
    // empty one.
    std::map<std::string, std::optional<std::string>> kept;
    for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        // The value is copied before unsetenv, after which the pointer from getenv may no longer
        // be valid.
        kept[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        ::unsetenv(name);
    }
    const std::string folder = Files::of_user("game").path("");
    // Put back before the check, so that later tests in this process find their environment
    // unchanged.
    for (const auto& [name, value] : kept) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
    }
    EXPECT_EQ(folder, std::string(account->pw_dir) + "/.local/share/game/");
}

// A line too long for the reader is passed over whole: never a half value, nor an entry made of
// its end, and the lines after it are read as ever.
TEST(Ini, ALineTooLongToReadIsPassedOverWhole) {
    const std::string after = "fun=\"7\"\nlast=\"4\"\n";
    // 0 means that no line has been passed over yet.
    std::size_t first_passed_over = 0;
    // Walks every length across the reader's limit without having to know it. A name of n letters
    // makes a line of n + 4 characters before its newline, so 1 gives 0="a".
    for (std::size_t length = 1; length < 400; ++length) {
        SCOPED_TRACE(length);
        const std::string name(length, 'a');
        const std::string line = "0=\"" + name + "\"\n";
        const Ini ini("[flag]\n" + line + after);
        // The names have at least one letter, so an empty text can only be the fallback for an
        // entry that was not read.
        if (ini.text("flag", "0", "").empty()) {
            EXPECT_EQ(ini.contents(), "[flag]\n" + after);
            if (first_passed_over == 0) first_passed_over = length;
        } else {
            EXPECT_EQ(ini.contents(), "[flag]\n" + line + after);
            // Once one length has been passed over, every longer one must be too.
            EXPECT_EQ(first_passed_over, 0) << "a shorter line was passed over";
        }
    }
    // This also fails if no line was passed over, as the value is then still 0, so the loop must
    // really have reached the limit.
    EXPECT_GT(first_passed_over, 100);  // a name of any length the game takes is read

    // Far beyond the limit a line might be taken in many pieces, none of which may turn into an
    // entry. 70,000 is also more than 16 bits can count.
    for (const std::size_t length : {1'000U, 70'000U}) {
        const Ini ini("[flag]\n0=\"" + std::string(length, 'a') + "\"\n" + after);
        EXPECT_EQ(ini.contents(), "[flag]\n" + after);
    }
}

// A NUL byte, which a damaged disk or a careless editor may leave, costs at most its own line.
TEST(Ini, ANulByteIsPassedOverWithItsLineAndTheRestIsRead) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after each NUL, which a plain literal would lose when it
    // becomes a string.
    for (const std::string& damaged : {"bad=\"a\0b\"\n"s, "\0\n"s, "junk\0=\"junk\"\n"s,
                                       "[fl\0ag]\n"s, "0=\"Bea\0\"\n"s, "\0\0\0\r\n"s}) {
        SCOPED_TRACE(testing::PrintToString(damaged));
        // The damaged line stands inside [flag], between two good entries. A half-read 0="Bea
        // would replace Ada, and a half-read header would move fun into another section.
        const Ini ini("[flag]\n0=\"Ada\"\n" + damaged + "fun=\"7\"\n[Settings]\nDarkness=\"2\"\n");
        EXPECT_EQ(ini.text("flag", "0", ""), "Ada");
        EXPECT_EQ(ini.number("flag", "fun", 0), 7);
        EXPECT_EQ(ini.number("Settings", "Darkness", 0), 2);
        // The sections do not come back in the order they were read: [Settings] is before [flag],
        // as capitals sort before small letters in ASCII.
        EXPECT_EQ(ini.contents(), "[Settings]\nDarkness=\"2\"\n[flag]\n0=\"Ada\"\nfun=\"7\"\n");
    }
}

TEST(Ini, ReadsBackWhatItWroteAndPassesOverNonsense) {
    Ini written("junk\n[a]\r\nplain = 3\r\n=\n[unclosed\nword=\"three\"\n");
    written.set("b", "Window Size", 5.9);
    // The line breaks in this value would start a section and an entry if written as they are.
    // Only the text before the first break comes back, so plain is still 3, and the spaces around
    // Ada are kept.
    written.set("b", "name", " Ada \n[a]\nplain=4");
    const Ini ini(written.contents());
    EXPECT_EQ(ini.number("a", "plain", 0), 3);
    // The entry's text is not a number, so the fallback is returned.
    EXPECT_EQ(ini.number("a", "word", -1), -1);
    // Compared exactly, so 5.9 must be written with enough digits to give the same double again.
    EXPECT_EQ(ini.number("b", "Window Size", 0), 5.9);
    EXPECT_EQ(ini.text("b", "name", ""), " Ada ");
    EXPECT_EQ(ini.text("c", "name", "none"), "none");
}

// An empty error fails as well, since the name cannot be found in it.
void expect_one_line_naming(const std::string& name, const std::string& error) {
    EXPECT_PRED_FORMAT2(IsSubstring, name, error);
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Assets, AMalformedFileIsOneErrorThatNamesIt) {
    // Some of these files are cut short. Others are well formed but unusable, such as a tile width
    // of 0, or a map that uses tile 9 and has no tileset.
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
        // Made anew for every row, so that a file spoiled by one row cannot cause the error of the
        // next.
        const SampleAssets folder;
        folder.write(name, bytes);
        expect_one_line_naming(name, error_of([&] { const Assets assets(folder.path()); }));
    }
}

TEST(Assets, AMissingFileIsFoundAtTheStart) {
    const TemporaryFolder folder;
    const fs::path copy = folder.path() + "/assets";
    const auto load = [&] { const vexmoor::Content content(copy); };
    // The copy has not been made yet, so here it is the folder itself that is missing and must be
    // named.
    expect_one_line_naming(copy, error_of(load));

    fs::copy(fs::canonical(vexmoor::find_assets_folder()), copy, fs::copy_options::recursive);
    for (const fs::path name :
         {"sprites/player/spr_IvrelMainUp.png", "sounds/snd_Noise.wav", "fonts/fnt_Main.json",
          "music/mus_Temples.ogg", "text/save.json", "rooms/temple.tsj"}) {
        // Moved aside and back rather than deleted, so that exactly one file is missing each time
        // and the assets are copied just once.
        fs::rename(copy / name, folder.path() + "/aside");
        // stem() drops the folder and the extension, so the error need only contain a name such as
        // snd_Noise.
        expect_one_line_naming(name.stem(), error_of(load));
        fs::rename(folder.path() + "/aside", copy / name);
    }
}

TEST(Assets, AMalformedTextNamesItsFileAndPointer) {
    // In the rows for 7.5 the pointer is fine and the entry is at fault. In the last three the
    // pointer itself is: 1.0 is the same number as the 1 that the table already has.
    for (const auto& [pointer, entry] : std::vector<std::pair<std::string, std::string>>{
             {"7.5", R"({"about": "no lines"})"},
             {"7.5", R"({"lines": []})"},
             {"7.5", R"({"lines": [["172", "text"]]})"},
             {"7.5", R"({"lines": [[172]]})"},
             {"7.555", R"({"lines": ["text"]})"},
             {"seven", R"({"lines": ["text"]})"},
             {"1.0", R"({"lines": ["the same pointer again"]})"}}) {
        const TemporaryFolder folder;
        // The second row gives {"1": {"lines": ["a"]}, "7.5": {"lines": []}}: a good entry first,
        // so that the error has to pick out the bad one.
        const std::string table = R"({"1": {"lines": ["a"]}, ")" + pointer + "\": " + entry + "}";
        ASSERT_FALSE(Files(folder.path()).write("main.json", table));
        expect_one_line_naming("main.json: pointer " + pointer,
                               error_of([&] { const vexmoor::Script script(folder.path()); }));
    }
}

}  // namespace
}  // namespace platform
