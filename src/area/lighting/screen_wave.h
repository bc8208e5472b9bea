#pragma once

#include <optional>

#include "core/roles.h"

namespace vexmoor {

// What grape juice does to the eyes: the picture swims, more and more, and after a while settles.
// A second drink adds no second picture, but hurries the first.
class GrapeJuiceShaderHandler : public Object, public TurnLongEffect {
public:
    GrapeJuiceShaderHandler();

    void create() override;
    void step() override;
    void draw_gui_begin(Canvas& canvas) override;
    void end_with_turn() override { wear_off_.set(1); }

private:
    static constexpr int held_back = 180;

    double effect_stop() const { return 1.0 * effect_stop_ / held_back; }
    void wear_off();

    // Only the handler that draws has one, as large as the screen.
    std::optional<Surface> temp_surf_;
    int effect_stop_ = held_back - 2;  // 0 when the wave is fully on
    bool fade_out_ = false;
    int inst_num_ = 1;
    double sec_ = 0;  // the shader's clock
    Alarm wear_off_{*this, [this] { wear_off(); }};
};

}  // namespace vexmoor
