#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The player's files are a few kilobytes; anything this long is not one of ours.
constexpr std::size_t longest_user_file = 1U << 20U;

WriteFailure failure(const std::string& path, std::error_code cause) {
    return {"Could not write " + path + ": " + cause.message()};
}

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_and_flush(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return last_error();
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(descriptor) == 0 ? std::error_code{} : last_error();
}

// Makes the rename itself last through a power cut. Some file systems cannot, which is no failure.
void flush_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> read_file(const std::string& path, std::size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > limit) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<WriteFailure> write_file(const std::string& path, std::string_view bytes) {
    const std::string beside = path + ".new";
    const int descriptor = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return failure(path, last_error());

    std::error_code error = write_and_flush(descriptor, bytes);
    if (::close(descriptor) != 0 && !error) error = last_error();
    if (!error) fs::rename(beside, path, error);
    if (error) {
        ::unlink(beside.c_str());
        return failure(path, error);
    }
    flush_folder(fs::path(path).parent_path());
    return std::nullopt;
}

Files Files::of_user(std::string_view application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data != nullptr && data[0] == '/'
                              ? fs::path(data)
                              : fs::path(home != nullptr ? home : ".") / ".local/share";
    return Files((base / application).string());
}

std::string Files::path(std::string_view name) const { return (fs::path(folder_) / name).string(); }

bool Files::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(path(name), ignored);
}

std::optional<std::string> Files::read(std::string_view name) const {
    return read_file(path(name), longest_user_file);
}

std::optional<WriteFailure> Files::write(std::string_view name, std::string_view bytes) const {
    std::error_code error;
    fs::create_directories(folder_, error);
    return error ? failure(path(name), error) : write_file(path(name), bytes);
}

std::string program_folder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace platform
