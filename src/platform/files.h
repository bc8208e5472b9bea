#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct WriteFailure {
    std::string message;  // names the file and the cause
};

struct FileMissing {};
struct FileTooLong {};
struct ReadFailure {
    std::string message;  // names the file and the cause
};

// The bytes of a file, or why there are none. A file that is there but cannot be read, such as a
// folder in its place, one the player may not read, a link to a drive that is not there, or one on
// a failing disk, is a ReadFailure: it may still hold something good. So is every file of a folder
// that may not be entered, and the failure names the folder alone.
using FileContents = std::variant<std::string, FileMissing, FileTooLong, ReadFailure>;

inline constexpr std::size_t longest_read = 64U << 20U;

FileContents read_contents(const std::string& path, std::size_t limit = longest_read);

// Nothing if the file is missing, unreadable or longer than the limit.
std::optional<std::string> read_file(const std::string& path, std::size_t limit = longest_read);

// Writes beside the file, flushes to disk and renames: whenever the program dies, the file is the
// old one or the new one. A link in the file's place stays, and the file it names is replaced; the
// new file keeps the old one's permission bits. A plain file or a link where the new one is made is
// removed first, and anything else there is a failure.
[[nodiscard]] std::optional<WriteFailure> write_file(const std::string& path,
                                                     std::string_view bytes);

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

// The folder in which the running program lies.
std::string program_folder();

}  // namespace platform
