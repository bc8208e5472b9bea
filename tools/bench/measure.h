/*
 * Times a piece of work by a clock that is never set back, and keeps the times sorted so that a
 * percentile is a plain lookup.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace vexmoor {

template <class Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto taken = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(taken).count();
}

class Samples {
public:
    void add(double sample) { samples_.insert(std::ranges::upper_bound(samples_, sample), sample); }
    // Rounds down: of 10 samples the median is at 9 * 50 / 100 = 4, the fifth smallest. Without
    // samples, at() throws.
    double percentile(std::size_t n) const { return samples_.at((samples_.size() - 1) * n / 100); }
    double median() const { return percentile(50); }

private:
    std::vector<double> samples_;  // in order
};

}  // namespace vexmoor
