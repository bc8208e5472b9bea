/*
 * Steps a 64-bit state, scrambles it into a word and maps the word onto an integer or real range.
 */
#include "platform/random.h"

namespace platform {

// SplitMix64.
std::uint64_t Random::next(std::uint64_t& state) {
    std::uint64_t value = state += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111eb;
    return value ^ (value >> 31U);
}

int Random::integer(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    // Widened first, since highest - lowest + 1 can overflow an int.
    const std::uint64_t span = static_cast<std::int64_t>(highest) - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(next(state_) % span));
}

double Random::real(double lowest, double limit) {
    // The shift leaves 53 bits, which a double holds exactly, so the fraction stays below 1.
    return lowest + (limit - lowest) * static_cast<double>(next(state_) >> 11U) * 0x1p-53;
}

}  // namespace platform
