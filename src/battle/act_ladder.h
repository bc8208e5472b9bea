#pragma once

#include <vector>

#include "core/basics.h"

namespace vexmoor {

// The replies to one ACT entry, a rung higher each time it is used. The top one repeats.
class ActLadder {
public:
    ActLadder(std::initializer_list<Pointer> replies) : replies_(replies) {}

    Pointer climb() {
        if (!at_top()) ++attempts_;
        return replies_.at(attempts_ - 1);
    }
    Pointer jump_to_top() {
        attempts_ = static_cast<int>(replies_.size());
        return replies_.back();
    }
    void reset() { attempts_ = 0; }

    int attempts() const { return attempts_; }
    bool at_top() const { return attempts_ == std::ssize(replies_); }

private:
    std::vector<Pointer> replies_;
    int attempts_ = 0;
};

}  // namespace vexmoor
