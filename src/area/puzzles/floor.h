#pragma once

namespace vexmoor {

// Above the tiles and what is painted on them, and under the feet of everyone in the room.
inline constexpr double floor_depth = 0;

}  // namespace vexmoor
