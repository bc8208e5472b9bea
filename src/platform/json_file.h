#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/error.h"
#include "platform/files.h"

namespace platform {

// Hands a file's JSON to `read`. Whatever is wrong with it becomes a FatalError naming the file.
template <class Read>
auto read_json_file(const std::string& file, Read read) {
    const auto contents = read_file(file);
    if (!contents) throw FatalError(file + ": the file is missing or cannot be read");
    try {
        return read(nlohmann::json::parse(*contents));
    } catch (const std::exception& error) {
        throw FatalError(file + ": " + error.what());
    }
}

}  // namespace platform
