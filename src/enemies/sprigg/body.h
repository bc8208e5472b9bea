#pragma once

#include "battle/button_blow.h"
#include "battle/enemy_body.h"

namespace vexmoor {

// The flower in battle: its own, and the dummy's, where it is the tutor. Its face follows the
// portrait number of the bubble being spoken.
class SpriggBody : public EnemyBody, public SpeakingFigure {
public:
    explicit SpriggBody(Sprite face);

    void step() override;
    void animation_end() override { destroy(); }
    Speaker speaker() const override { return Speaker::bubble; }
    void lip_sync(int portrait, double mouth_frame) override;

    void sink();

private:
    bool sinking() const { return image_speed != 0; }
};

// The flower is struck in the middle of a word, and wilts.
class SpriggKill : public ButtonBlow {
public:
    void create() override;

private:
    void land() override;
    void aftermath() override;

    int timer_ = 0;  // since the shaking stopped
};

}  // namespace vexmoor
