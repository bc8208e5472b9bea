#pragma once

#include "core/object.h"

namespace vexmoor {

// A lever on a wall, worked with the confirm key.
class Lever : public Object {
public:
    void configure(const Properties& settings) override;
    void room_start() override;

    bool clicked() const { return image_index == 1; }

protected:
    bool is_pulled() const;  // in this frame
    void flip();

    bool jam_ = false;
};

// The lever that works nothing.
class OverworldTempleSwitchMisc : public Lever {
public:
    OverworldTempleSwitchMisc();

    void step() override;
};

// Adds 1 to its entry while it is on. In a room with plates it only takes the last step of their
// puzzle; pulled too early, it springs back and the plates come up.
class OverworldTempleSwitch : public Lever {
public:
    OverworldTempleSwitch();

    void configure(const Properties& settings) override;
    void room_start() override;
    void step() override;

    double setnum() const { return setnum_; }

private:
    bool has_plates() const;
    bool solved() const { return has_plates() && flag(flagnum_) == setnum_; }
    void answer_pull();
    void turn_on();
    void fail();
    void spring_back();

    NumberFlag flagnum_;
    double setnum_ = 0;
    int counter_ = 0;  // times turned on during this visit
    Alarm spring_back_{*this, [this] { spring_back(); }};
};

}  // namespace vexmoor
