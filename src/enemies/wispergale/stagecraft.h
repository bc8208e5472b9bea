#pragma once

// The ghost's effects. None of them hurts.

#include "battle/battle_object.h"

namespace vexmoor {

// Brings the lights down for his attacks, and keeps the heart bright.
class WispergaleBattleLightingHandler : public BattleObject {
public:
    WispergaleBattleLightingHandler() { depth = -999999999; }

    void step() override;
    void draw_end(Canvas& canvas) override;

    bool enabled = true;  // the tentacles bring their own darkness regardless

private:
    int darkness_intensity_ = 0;  // twentieths
};

class WispergaleCameraShake : public Object {
public:
    static constexpr int length = 80;

    void step() override;

private:
    int age_ = 0;
};

// Masonry that falls beside the board.
class WispergaleBattleRock : public Object {
public:
    void create() override;
    void step() override;

private:
    double spin_ = 0;  // degrees for each pixel fallen
    int age_ = 0;
};

}  // namespace vexmoor
