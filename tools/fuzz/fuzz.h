#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace vexmoor {

// Each target defines this.
void try_input(std::string_view bytes);

inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace vexmoor
