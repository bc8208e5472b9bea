#pragma once

#include "core/object.h"

namespace vexmoor {

// The spider of the bake sale, who answers four questions.
class OverworldTempleSpiderShopSpider : public Object {
public:
    void create() override;
    void collide() override;
};

// The tie for sale in his web, and the bare web once it is sold.
class OverworldTempleSpiderShopTie : public Object {
public:
    void create() override;
    void begin_step() override;
};

}  // namespace vexmoor
