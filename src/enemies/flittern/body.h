#pragma once

#include <optional>

#include "battle/enemy_body.h"

namespace vexmoor {

// It bobs in the air until it is grounded, and then falls onto the board's top edge.
class FlitternBody : public EnemyBody {
public:
    FlitternBody();

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    void stop_bobbing() { stop_move_ = true; }
    void start_fall() { falling_ = true; }
    void hop();

private:
    void bob();
    void turn_bob();
    void fall();

    double hover_row_ = 0;
    double offset_y_ = -15;
    int bob_speed_ = 1;
    bool stop_move_ = false;
    bool falling_ = false;
    std::optional<double> y_loc_;  // the floor of its hop
    Alarm toggle_{*this, [this] { turn_bob(); }};
};

}  // namespace vexmoor
