#pragma once

#include "core/object.h"

namespace vexmoor {

// A picture in a room that does nothing. If it is solid, the map has a wall under it.
class Scenery : public Object {
public:
    void configure(const Properties& settings) override;
};

}  // namespace vexmoor
