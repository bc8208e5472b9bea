#pragma once

#include <string_view>

namespace vexmoor {

struct Build {
    std::string_view dev_version;
    std::string_view menu_info;
    std::string_view encryption_key;  // of the save store; never logged
    bool debug_build = false;
};

// This build's settings. The key and the debug switch come from CMake.
Build build_version();

}  // namespace vexmoor
