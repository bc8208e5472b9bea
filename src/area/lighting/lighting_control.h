#pragma once

#include <optional>

#include "area/lighting/lamps.h"

namespace vexmoor {

// Lays the room's darkness over the view, with a hole for every lamp and mote. It follows the
// settings by itself, from one frame to the next.
class LightingControl : public Object {
public:
    LightingControl() { depth = -10000000; }

    void create() override { game().temple.parallax_disabled = false; }
    void step() override;
    void draw(Canvas& canvas) override;

    double surfscale() const { return surfscale_; }  // as last drawn

private:
    double parallax_light() const;
    double wanted_surfscale(const Canvas& canvas) const;
    void fit_layer(Canvas& canvas);
    void lay_darkness(Canvas& canvas, const std::vector<LightCut>& cuts);

    // Covers only the view, so its cost does not grow with the room.
    std::optional<Surface> surf_;
    double surfscale_ = 1;  // layer pixels to a room pixel
};

}  // namespace vexmoor
