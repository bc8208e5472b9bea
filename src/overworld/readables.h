#pragma once

#include "core/roles.h"

namespace vexmoor {

// A spot on the map with a text, which it offers in every frame in which the player is on it.
class TextMarker : public Object {
public:
    void configure(const Properties& settings) override { settings.read("pointer", pointer); }
    virtual void offer_text(const Avatar& player) = 0;

    Pointer pointer = -1;
};

// A sign, read with the confirm key.
class Readable : public TextMarker {
public:
    void configure(const Properties& settings) override;
    void offer_text(const Avatar& player) override;

private:
    Facing read_facing_ = Facing::up;  // the player's, opposite the sign's own
    bool any_dir_ = false;
};

// A text that opens when the player walks in, while an entry of the flag table allows it.
class CollisionReadable : public TextMarker {
public:
    void configure(const Properties& settings) override;
    void offer_text(const Avatar& player) override;

private:
    NumberFlag flag_;
    bool boolean_ = true;  // it waits for anything but 1; otherwise for varcheck
    double varcheck_ = 0;
    bool flagchange_ = false;
};

}  // namespace vexmoor
