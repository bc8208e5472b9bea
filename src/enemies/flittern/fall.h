#pragma once

#include "core/object.h"

namespace vexmoor {

class FlitternBody;

// The scene in which it unties its wings, drops, and picks itself up.
class FlitternFallHandler : public Object {
public:
    void create() override;
    void begin_step() override;

private:
    Handle<FlitternBody> body_;
    int age_ = 0;
};

// A paper wing that tumbles away. It is made at the body's position.
class FlitternWing : public Object {
public:
    void create() override;
    void step() override;

protected:
    FlitternWing(Sprite picture, int side, Point shoulder);

private:
    int side_;        // -1 or 1
    Point shoulder_;  // its start is one origin outward and up from the body, less this
};

class FlitternLeftWing : public FlitternWing {
public:
    FlitternLeftWing();
};

class FlitternRightWing : public FlitternWing {
public:
    FlitternRightWing();
};

}  // namespace vexmoor
