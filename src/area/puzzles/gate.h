#pragma once

#include "overworld/walls.h"

namespace vexmoor {

inline constexpr double gate_open = 2;  // of flag_gate

// It lets the player through as soon as its entry says so. While the flower lives, its doors wait
// for the vine; without the flower they follow the lever.
class OverworldTempleGate : public Obstacle {
public:
    void create() override;
    void step() override;

    void show_open() { image_index = 1; }

private:
    bool unlocked() const { return game().room() == rm_RuinsGate && flag(flag_gate) == gate_open; }
};

// The flower's vine, and the tall lever that it pulls to open the gate.
class SpriggVineGateRoom : public Object {
public:
    void create() override;
    void step() override;
    void animation_end() override;

    // It sees to the rest by itself: the gate, the camera, the flower, and freeing the player.
    void pull() { image_speed = 0.4; }

private:
    bool reaching_up() const;
    void steer_camera() const;
    void hold_lever();
    void let_go();
    void rest_lowered();

    Alarm let_go_{*this, [this] { let_go(); }};
};

}  // namespace vexmoor
