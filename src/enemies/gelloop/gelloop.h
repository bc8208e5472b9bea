#pragma once

#include "battle/ordinary_enemy.h"

namespace vexmoor {

class GelloopBody;

// A stale pond that has forgotten how to breathe. An Exhale after an Inhale clears it, and so do
// four without one. Doing Nothing makes it stop and compete.
class Gelloop : public OrdinaryEnemy {
public:
    explicit Gelloop(BattleHandler& handler) : OrdinaryEnemy(handler, "gelloop") {}

    void btlset() override;
    void btldraw(Canvas& canvas) override;

private:
    void react(Action action) override;
    Pointer end_text() override;
    void attack(int pattern) override;
    std::string_view variant(Pointer text) override;

    void inhale();
    void exhale();
    void do_nothing();
    void drop_blobs();
    void send_jumper();
    void lie_idle();
    bool shows_off() const { return nothings_.at_top() && !animation_complete_; }

    Handle<GelloopBody> body_;
    bool inhaled_ = false;
    ActLadder exhales_{30, 31, 33, 32};
    ActLadder nothings_{60, 61, 73, 62};
    bool animation_complete_ = false;
};

}  // namespace vexmoor
