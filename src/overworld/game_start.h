#pragma once

#include "core/roles.h"

namespace vexmoor {

// Stands in the first room, and begins a new game there when `gamestart` asks for one.
class GameStart : public Object, public PlayStarter {
public:
    GameStart() { depth = -1e8; }

    bool starts_play() const override { return true; }
    void room_start() override;
    void draw(Canvas& canvas) override;

private:
    double fadeval_ = 1;
};

// The child coming round and getting up, while the real player waits unseen.
class IvrelMainFall : public Object {
public:
    void create() override;
    void step() override;

private:
    int timer_ = 0;
};

}  // namespace vexmoor
