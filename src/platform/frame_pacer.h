#pragma once

#include <algorithm>
#include <chrono>

namespace platform {

// Says when the next frame is due. Frames keep to a fixed beat, so that rounding in the host's
// sleep does not add up; after a stall the beat starts anew and nothing is made up for.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : due_(start) {}

    Clock::time_point next_due(Clock::time_point now, int frame_rate) {
        due_ = std::max(due_ + std::chrono::nanoseconds(std::chrono::seconds(1)) / frame_rate, now);
        return due_;
    }

private:
    Clock::time_point due_;
};

}  // namespace platform
