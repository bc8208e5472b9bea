#pragma once

// Props that stand still. Where one is solid, the map has a wall under it.

#include "core/object.h"

namespace vexmoor {

// Maps choose who lies in it by "frame", and make one breathe by "sprite" and "speed".
class TempleInfirmarySleepingBag : public Object {
public:
    void create() override;
    void configure(const Properties& settings) override;
};

class TempleBench01 : public Object {
public:
    void create() override;
};

class OverworldTempleChairKnockedOVer : public Object {
public:
    void create() override;
};

class OverworldTemplePillar : public Object {
public:
    void create() override;
};

// The table with the cheese on it.
class TempleCheesyTable : public Object {
public:
    void create() override;

    // The rind splits, and 20 frames later the cheese fumes for the rest of the visit.
    void burst();

private:
    void start_gas();
    void fume();

    Alarm gas_{*this, [this] { start_gas(); }};
    Alarm fume_{*this, [this] { fume(); }};
};

}  // namespace vexmoor
