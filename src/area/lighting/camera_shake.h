#pragma once

#include "core/object.h"

namespace vexmoor {

// Bobs the camera while it exists. A camera that follows the player puts itself back.
class CameraShake : public Object {
public:
    void create() override { turn_.set(1); }
    void step() override;

private:
    void turn();

    int cam_speed_ = 0;
    bool pushes_up_ = false;
    Alarm turn_{*this, [this] { turn(); }};
};

}  // namespace vexmoor
