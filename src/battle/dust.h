#pragma once

#include <vector>

#include "core/object.h"

namespace vexmoor {

// A dead enemy's picture, cut unseen into 2x2 pieces while it shakes, which then drift away from
// the top down. There are thousands, so they are plain values here and not instances.
class Vaporise : public Object {
public:
    Vaporise(Sprite picture, double fade_speed);  // the larger, the slower

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void rise() { dust_rise_ = true; }
    void slow_by(double change) { fade_speed_ = std::max(fade_speed_ + change, 0.05); }
    std::size_t pieces() const { return pieces_.size(); }

private:
    struct dust_pixel {
        Point part;  // its corner within the picture
        Point place;
        int fade_order = 0;  // frames that it waits before it rises
        int fade_dir = 0;    // its outward speed, in fifths of a pixel
        int age = 0;
        double y_speed = 0;
        double move_x = 0;
        double alpha = 1;
    };

    int columns() const { return (sheet().size.width + 1) / 2; }
    int cells() const { return columns() * ((sheet().size.height + 1) / 2); }
    void cut_piece();
    void drift(dust_pixel& piece);

    double fade_speed_;
    int repeat_count_ = 0;  // cells cut in a frame
    int cut_ = 0;
    bool dust_rise_ = false;
    int frames_risen_ = -1;
    std::vector<dust_pixel> pieces_;
};

// One puff of the burst that a spared enemy leaves.
class DustCloud : public Object {
public:
    void create() override;
    void step() override;
    void draw(Canvas& /*canvas*/) override {}
    void draw_gui(Canvas& canvas) override;

private:
    int age_ = 0;
};

void puff_dust(Game& game, Point at, int clouds);

}  // namespace vexmoor
