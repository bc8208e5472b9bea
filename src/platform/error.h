#pragma once

#include <stdexcept>

namespace platform {

// Something the program cannot go on without. Its text is one line that names the cause.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
