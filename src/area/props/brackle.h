#pragma once

#include "dialogue/roles.h"

namespace vexmoor {

// The talking plant, which changes with every leaf that is taken from it.
class BrackleFlower : public Object, public SpeakingFigure {
public:
    void create() override;
    void step() override { choose_picture(); }

    Speaker speaker() const override { return Speaker::brackle; }
    void lip_sync(int /*portrait*/, double mouth_frame) override { image_index = mouth_frame; }

private:
    void choose_picture();
};

}  // namespace vexmoor
