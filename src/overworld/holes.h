#pragma once

// Holes that drop the player to the cellar drawn below a room, and the shafts that lead back up.

#include "core/object.h"

namespace vexmoor {

class FallTrigger : public Object {
public:
    FallTrigger();
    void configure(const Properties& settings) override;
    void collide() override;
    void draw(Canvas& canvas) override;

private:
    double falldistance_ = 400;
};

// Ends a fall early.
class FallStop : public Object {};

// What is left in the floor.
class Hole : public Object {
public:
    void create() override;
};

// A rise ends at the top whose layer is the trigger's.
class RiseTrigger : public Object {
public:
    void configure(const Properties& settings) override;
    void collide() override;

private:
    void lift();

    int fall_layer_ = 0;
    Alarm lift_{*this, [this] { lift(); }};
};

class RiseTop : public Object {
public:
    void configure(const Properties& settings) override { settings.read("layer", layer); }

    int layer = 0;
};

}  // namespace vexmoor
