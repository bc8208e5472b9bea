#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace platform {

// The game's one source of chance. Its distributions are our own, so a seed plays the same with
// every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : seeds_(seed) { reseed(); }

    // Starts a new sequence, itself decided by the first seed.
    void reseed() { state_ = next(seeds_); }

    int integer(int lowest, int highest);  // both ends included
    double real(double lowest, double limit);
    bool one_in(int n) { return integer(1, n) == 1; }
    int sign() { return one_in(2) ? -1 : 1; }

    template <class T>
    T choose(std::initializer_list<T> values) {
        return pick(values);
    }
    template <class Range>
    const auto& pick(const Range& values) {
        return std::begin(values)[integer(0, static_cast<int>(std::size(values)) - 1)];
    }

private:
    static std::uint64_t next(std::uint64_t& state);

    std::uint64_t seeds_;
    std::uint64_t state_ = 0;
};

}  // namespace platform
