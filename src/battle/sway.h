#pragma once

namespace vexmoor {

// A push that changes sides: in its `first` frame, and then once every `period`.
class Sway {
public:
    Sway(int first, int period, int side = 1) : left_(first), period_(period), side_(side) {}

    // Once a frame. Gives 1 or -1.
    int next() {
        if (--left_ == 0) {
            left_ = period_;
            side_ = -side_;
        }
        return side_;
    }

private:
    int left_;
    int period_;
    int side_;
};

}  // namespace vexmoor
