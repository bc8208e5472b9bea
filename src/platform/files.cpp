#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The player's files are a few kilobytes; anything this long is not one of ours.
constexpr std::size_t longest_user_file = 1U << 20U;

WriteFailure failure(const std::string& path, std::string_view cause) {
    return {"Could not write " + path + ": " + std::string(cause), {path}};
}

WriteFailure failure(const std::string& path, std::error_code cause) {
    return failure(path, cause.message());
}

ReadFailure read_failure(const std::string& path, std::string_view cause) {
    return {"Could not read " + path + ": " + std::string(cause), {path}};
}

std::string size_text(std::size_t bytes) {
    constexpr std::size_t mebibyte = 1U << 20U;
    return bytes % mebibyte == 0 ? std::to_string(bytes / mebibyte) + " MiB"
                                 : std::to_string(bytes) + " bytes";
}

FileTooLong too_long(const std::string& path, std::size_t limit) {
    const ReadFailure said = read_failure(path, "it is longer than " + size_text(limit));
    return {said.message, said.paths};
}

std::error_code last_error() { return {errno, std::generic_category()}; }

// Reads to the end rather than trusting the size, which some files do not tell.
FileContents read_open(int descriptor, const std::string& path, std::size_t limit) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return read_failure(path, last_error().message());
    if (S_ISDIR(status.st_mode)) {
        return read_failure(path, std::make_error_code(std::errc::is_a_directory).message());
    }
    if (!S_ISREG(status.st_mode)) return read_failure(path, "it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return too_long(path, limit);

    std::string bytes;
    std::vector<char> buffer(64U << 10U);
    while (true) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return read_failure(path, last_error().message());
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > limit) return too_long(path, limit);
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// A short write is tried again for the rest, which tells the cause, such as a full disk.
std::error_code write_and_flush(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return last_error();
        if (written == 0) return std::make_error_code(std::errc::io_error);
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(descriptor) == 0 ? std::error_code{} : last_error();
}

// A file named without a folder is in the one the program runs in.
fs::path folder_of(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Makes the rename itself last through a power cut. Some file systems cannot, which is no failure.
void flush_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// What the link at the path names, if a link stands there.
std::optional<std::string> link_target(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return std::nullopt;
    return fs::read_symlink(path, error).string();
}

std::string lost_link(const std::string& target) {
    return "it is a link to " + target + ", which is not there";
}

// A failure that names one more path, after those it named.
template <class Failure>
Failure naming(Failure failure, std::string path) {
    failure.paths.push_back(std::move(path));
    return failure;
}

// As many links as the system follows in one path.
constexpr int longest_chain_of_links = 40;

// A folder on the way that cannot be entered, rather than the file, may be what failed: one that
// the player may not enter, or a link that leads back into itself. It is the first folder in which
// the next step of the path cannot even be looked at for that cause, however far above the file,
// and wherever a link in the file's place leads.
std::optional<std::string> blocked_folder(const std::string& path, std::error_code cause) {
    if (cause != std::errc::permission_denied &&
        cause != std::errc::too_many_symbolic_link_levels) {
        return std::nullopt;
    }
    fs::path walked = path;
    for (int links = 0; links < longest_chain_of_links; ++links) {
        fs::path reached;
        struct stat status {};
        for (const fs::path& step : walked) {
            const fs::path next = reached / step;
            if (::lstat(next.c_str(), &status) != 0) {
                if (errno != cause.value()) return std::nullopt;
                return reached.lexically_normal().string();
            }
            reached = next;
        }
        if (!S_ISLNK(status.st_mode)) return std::nullopt;
        std::error_code error;
        const fs::path target = fs::read_symlink(reached, error);
        if (error) return std::nullopt;
        walked = fs::canonical(reached.parent_path(), error) / target;
        if (error) return std::nullopt;
    }
    return std::nullopt;
}

// It is named alone, so that every file in it fails alike.
template <class Failure>
Failure cannot_enter(const std::string& folder, std::string_view cause) {
    return {"Could not enter the folder " + folder + ": " + std::string(cause), {folder}};
}

template <class Failure>
Failure cannot_enter(const std::string& folder, std::error_code cause) {
    return cannot_enter<Failure>(folder, cause.message());
}

// A link to nothing in the place of the folder, or of one above it, is a drive that is not there.
std::optional<WriteFailure> lost_folder(const std::string& folder) {
    fs::path reached;
    for (const fs::path& step : fs::path(folder)) {
        reached /= step;
        struct stat status {};
        if (::lstat(reached.c_str(), &status) != 0) return std::nullopt;
        if (!S_ISLNK(status.st_mode)) continue;
        if (::stat(reached.c_str(), &status) == 0 || errno != ENOENT) continue;
        const std::string target = link_target(reached).value_or("");
        return naming(cannot_enter<WriteFailure>(reached.string(), lost_link(target)), target);
    }
    return std::nullopt;
}

// Why a link in a file's place leads to no file that can be written.
WriteFailure unreachable(const std::string& path, const std::string& target,
                         std::error_code cause) {
    if (const auto folder = blocked_folder(path, cause)) {
        return cannot_enter<WriteFailure>(*folder, cause);
    }
    if (cause != std::errc::no_such_file_or_directory) return failure(path, cause);
    return naming(failure(path, lost_link(target)), target);
}

WriteSeam& seam() {
    static WriteSeam set;
    return set;
}

void reach(WriteStep step) {
    if (seam().reached) seam().reached(step);
}

// A write's turn in the folder where its new file is made, held from clearing the way to the
// rename. It is a lock on the folder, which the system lets go of when the writer dies.
class Turn {
public:
    Turn() = default;
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() {
        if (folder_ >= 0) ::close(folder_);
    }

    // Waits for it. A folder that cannot be locked has no turns, and the write goes on without.
    std::optional<WriteFailure> take(const fs::path& folder, const std::string& file);

private:
    int folder_ = -1;
};

std::optional<WriteFailure> Turn::take(const fs::path& folder, const std::string& file) {
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return std::nullopt;
    const auto given_up = std::chrono::steady_clock::now() + seam().longest_wait;
    bool is_waiting = false;
    while (::flock(folder_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return std::nullopt;
        if (!std::exchange(is_waiting, true)) reach(WriteStep::waiting);
        if (std::chrono::steady_clock::now() >= given_up) {
            return failure(file, "another copy of the game is writing in the same folder");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

// Whatever stands where a new file is to be made: a plain file or a link is removed, never
// followed; anything else is left for the player to see to.
std::optional<WriteFailure> clear_the_way(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        const std::error_code cause = last_error();
        if (cause == std::errc::no_such_file_or_directory) return std::nullopt;
        if (const auto folder = blocked_folder(path, cause)) {
            return cannot_enter<WriteFailure>(*folder, cause);
        }
        return failure(path, cause);
    }
    if (S_ISDIR(status.st_mode)) {
        return failure(path, std::make_error_code(std::errc::is_a_directory));
    }
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
        return failure(path, "it is not a plain file");
    }
    if (::unlink(path.c_str()) != 0) return failure(path, last_error());
    return std::nullopt;
}

// The permission bits of the file that a write replaces, which the new one keeps. A set-id bit is
// no permission, and a file of the game's is never run.
std::optional<mode_t> permissions_of(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_mode & 0777U;
}

// The new file of a write, made anew, so that it can neither be something that stood there nor
// hold the program up.
struct NewFile {
    std::string path;
    int descriptor = -1;
};
using Opened = std::variant<NewFile, WriteFailure>;

int open_new(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                  0644);
}

// Whatever stands at the new file's name, in its turn, is what a write that was cut short left.
Opened open_cleared(std::string beside) {
    if (auto refused = clear_the_way(beside)) return *std::move(refused);
    const int descriptor = open_new(beside);
    if (descriptor < 0) return failure(beside, last_error());
    return NewFile{std::move(beside), descriptor};
}

// In the file's own folder, X.new is the program's. Beside the file that a link names, which may be
// among the player's own, only a name that bears the program's is.
std::string new_file_beside(const std::string& file, bool is_linked) {
    return file + (is_linked ? "." + program_name() + "-new" : ".new");
}

}  // namespace

FileContents read_contents(const std::string& path, std::size_t limit) {
    // Without blocking, so that a pipe in the file's place cannot hold the program up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const std::error_code cause = last_error();
        if (const auto folder = blocked_folder(path, cause)) {
            return cannot_enter<ReadFailure>(*folder, cause);
        }
        if (cause == std::errc::no_such_file_or_directory || cause == std::errc::not_a_directory) {
            // A link to nothing is a file whose drive may come back, not a missing one.
            if (const auto target = link_target(path)) {
                return naming(read_failure(path, lost_link(*target)), *target);
            }
            return FileMissing{};
        }
        return read_failure(path, cause.message());
    }
    FileContents contents = read_open(descriptor, path, limit);
    ::close(descriptor);
    return contents;
}

std::optional<std::string> read_file(const std::string& path, std::size_t limit) {
    FileContents contents = read_contents(path, limit);
    auto* bytes = std::get_if<std::string>(&contents);
    if (bytes == nullptr) return std::nullopt;
    return std::move(*bytes);
}

std::optional<WriteFailure> write_file(const std::string& path, std::string_view bytes) {
    // A link is followed, so that it stays and the file it names is the one replaced.
    std::string file = path;
    const std::optional<std::string> target = link_target(path);
    if (target) {
        std::error_code error;
        file = fs::canonical(path, error).string();
        if (error) return unreachable(path, *target, error);
    }
    Turn turn;
    if (auto refused = turn.take(folder_of(file), file)) return refused;
    const std::optional<mode_t> mode = permissions_of(file);
    Opened opened = open_cleared(new_file_beside(file, target.has_value()));
    if (auto* refused = std::get_if<WriteFailure>(&opened)) return std::move(*refused);
    const auto& [beside, descriptor] = std::get<NewFile>(opened);
    reach(WriteStep::opened);

    std::error_code error;
    if (mode && ::fchmod(descriptor, *mode) != 0) error = last_error();
    if (!error) error = write_and_flush(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = last_error();
    const bool is_written = !error;
    if (is_written) {
        reach(WriteStep::renaming);
        fs::rename(beside, file, error);
    }
    if (error) {
        ::unlink(beside.c_str());
        return failure(is_written ? file : beside, error);
    }
    flush_folder(folder_of(file));
    return std::nullopt;
}

void set_write_seam(WriteSeam seam_for_tests) { seam() = std::move(seam_for_tests); }

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// From the user database, which knows the account even where the environment has been cleared.
std::string account_home() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096U);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (1U << 20U)) {
        buffer.resize(buffer.size() * 2);
    }
    return error == 0 && found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "";
}

bool is_full_path(const std::string& folder) { return folder.starts_with('/'); }

}  // namespace

Files Files::of_user(std::string_view application) {
    return of_user(application, {.data_home = environment("XDG_DATA_HOME"),
                                 .home = environment("HOME"),
                                 .account_home = account_home()});
}

Files Files::of_user(std::string_view application, const UserPlaces& places) {
    if (is_full_path(places.data_home)) {
        return Files((fs::path(places.data_home) / application).string());
    }
    for (const std::string& home : {places.home, places.account_home}) {
        if (is_full_path(home))
            return Files((fs::path(home) / ".local/share" / application).string());
    }
    throw FatalError(
        "there is no home folder to keep the player's files in: neither HOME nor XDG_DATA_HOME "
        "names one, and the account has none");
}

std::string Files::path(std::string_view name) const { return (fs::path(folder_) / name).string(); }

bool Files::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path(name), ignored));  // a link to nothing is there too
}

FileContents Files::contents(std::string_view name) const {
    return read_contents(path(name), longest_user_file);
}

std::optional<std::string> Files::read(std::string_view name) const {
    return read_file(path(name), longest_user_file);
}

std::optional<WriteFailure> Files::write(std::string_view name, std::string_view bytes) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (!error) return write_file(path(name), bytes);
    if (const auto folder = blocked_folder(path(name), error)) {
        return cannot_enter<WriteFailure>(*folder, error);
    }
    if (auto lost = lost_folder(folder_)) return lost;
    return failure(path(name), error);
}

void fail_writes_past_the_size_limit() { std::signal(SIGXFSZ, SIG_IGN); }

std::string program_folder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

std::string program_name() {
    static const std::string name = [] {
        std::error_code error;
        std::string file = fs::read_symlink("/proc/self/exe", error).filename().string();
        // The file of a program that is running on after it was replaced.
        if (constexpr std::string_view gone = " (deleted)"; file.ends_with(gone)) {
            file.resize(file.size() - gone.size());
        }
        return file.empty() ? std::string("program") : file;
    }();
    return name;
}

}  // namespace platform
