#pragma once

#include "core/object.h"

namespace vexmoor {

// A save that lacks the bags' entries loads them as 0, which must mean "not read yet".
class SleepingBagDialogHandler : public Object {
public:
    void create() override {
        for (int bag = 0; bag < sleeping_bags; ++bag) {
            if (flag(flag_bag_text1 + bag) == 0) flag(flag_bag_text1 + bag) = no_bag_text;
        }
    }
};

}  // namespace vexmoor
