#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WriteFailure {
    std::string message;  // names the file and the cause
};

// Nothing if the file is missing, unreadable or longer than the limit.
std::optional<std::string> read_file(const std::string& path, std::size_t limit = 64U << 20U);

// Writes beside the file, flushes to disk and renames: whenever the program dies, the file is the
// old one or the new one.
[[nodiscard]] std::optional<WriteFailure> write_file(const std::string& path,
                                                     std::string_view bytes);

// The folder that holds the player's own files. It is made at the first write.
class Files {
public:
    explicit Files(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_DATA_HOME/<application>, or its default under the home folder.
    static Files of_user(std::string_view application);

    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    [[nodiscard]] std::optional<WriteFailure> write(std::string_view name,
                                                    std::string_view bytes) const;

private:
    std::string folder_;
};

// The folder in which the running program lies.
std::string program_folder();

}  // namespace platform
