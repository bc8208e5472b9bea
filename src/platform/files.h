#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// Each failure names a file or a folder, and the cause. The paths are those it names, in order,
// which a prompt may shorten to show the cause whole.
struct WriteFailure {
    std::string message;
    std::vector<std::string> paths = {};
};

struct FileMissing {};
struct FileTooLong {
    std::string message = {};
    std::vector<std::string> paths = {};
};
struct ReadFailure {
    std::string message;
    std::vector<std::string> paths = {};
};

// The bytes of a file, or why there are none. A file that is there but cannot be read, such as a
// folder in its place, one the player may not read, a link to a drive that is not there, or one on
// a failing disk, is a ReadFailure: it may still hold something good. So is every file of a folder
// that cannot be entered, one that may not be or a link that leads back into itself, and the
// failure names that folder alone.
using FileContents = std::variant<std::string, FileMissing, FileTooLong, ReadFailure>;

inline constexpr std::size_t longest_read = 64U << 20U;

FileContents read_contents(const std::string& path, std::size_t limit = longest_read);

// Nothing if the file is missing, unreadable or longer than the limit.
std::optional<std::string> read_file(const std::string& path, std::size_t limit = longest_read);

// Writes beside the file, flushes to disk and renames: whenever the program dies, the file is the
// old one or the new one. The new file keeps the old one's permission bits, but never its set-id
// ones. It is made at X.new, where a plain file or a link, which a write that was cut short leaves,
// is removed first, and anything else is a failure. A link in the file's place stays, and the file
// it names is replaced: beside that one, which may be among the player's own files, the new file is
// X.<program>-new, named for the running program as no one else's is, and nothing else is removed.
//
// Writers take turns in the folder where the new file is made, so that copies of a program writing
// at once never take each other's new file: one waits for the other at most the longest wait, and
// then fails. The system ends the turn of a writer that died. In a folder that cannot be locked, as
// on a file system that keeps no locks or in one that may not be read, writers do not take turns.
[[nodiscard]] std::optional<WriteFailure> write_file(const std::string& path,
                                                     std::string_view bytes);

// Another writer's turn lasts as long as its disk takes to write a few kilobytes; one that lasts
// longer is stuck, and the program does not stand still behind it.
inline constexpr std::chrono::milliseconds longest_wait_for_a_turn{5000};

// The steps of a write at which a test may hold it while another writes.
enum class WriteStep {
    waiting,   // for another writer's turn in the folder to end, once
    opened,    // the new file is made, and empty
    renaming,  // it is written and flushed, and about to replace the file
};

// For the tests alone, which the game never sets: `reached` is called at each step that a write in
// this process reaches, and a write waits for a turn at most `longest_wait`.
struct WriteSeam {
    std::function<void(WriteStep step)> reached;
    std::chrono::milliseconds longest_wait = longest_wait_for_a_turn;
};
void set_write_seam(WriteSeam seam);

// A write past the limit on the size of files that a system may set then fails like any other,
// rather than end the program by its signal. For the start of a program that writes files.
void fail_writes_past_the_size_limit();

// Where the player's files may be kept. An empty one is not set.
struct UserPlaces {
    std::string data_home;     // $XDG_DATA_HOME
    std::string home;          // $HOME
    std::string account_home;  // the home folder of the account that runs the program
};

// The folder that holds the player's own files. It is made at the first write.
class Files {
public:
    explicit Files(std::string folder) : folder_(std::move(folder)) {}

    // <data home>/<application>, or the default data home under the home folder. Only a full path
    // counts, so the files never land in whatever folder the program was started from; with none,
    // this throws FatalError.
    static Files of_user(std::string_view application);
    static Files of_user(std::string_view application, const UserPlaces& places);

    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    FileContents contents(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    [[nodiscard]] std::optional<WriteFailure> write(std::string_view name,
                                                    std::string_view bytes) const;

private:
    std::string folder_;
};

// The folder in which the running program lies, and its file's name.
std::string program_folder();
std::string program_name();

}  // namespace platform
