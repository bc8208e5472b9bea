#pragma once

#include "battle/button_blow.h"
#include "battle/enemy_body.h"

namespace vexmoor {

// The ghost himself. Touching him hurts, but only his striking tentacles reach into the board.
class WispergaleBody : public EnemyBody {
public:
    static constexpr Point rest{320, 140};

    WispergaleBody();

    void create() override { unfurl_.set(20); }
    void animation_end() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override { draw_at(canvas, {std::round(x), std::round(y)}); }
    void draw_gui_end(Canvas& canvas) override;

    void show(Sprite face, int frame = 0);

private:
    void wait_out_blow();
    void answer_blow() const;
    void hover();

    bool intro_complete_ = false;
    int still_for_ = 0;  // frames before he hovers again
    int hover_phase_ = 0;
    double y_spd_ = 0;
    Alarm unfurl_{*this, [this] { image_speed = 0.45; }};
    Alarm answer_blow_{*this, [this] { answer_blow(); }};
};

// The blow that he dared the player to strike, and his last speech.
class WisperHurt : public ButtonBlow {
public:
    explicit WisperHurt(Handle<WispergaleBody> body) : body_(std::move(body)) {}

private:
    void land() override { game().log("shake af fam"); }
    void aftermath() override;

    Handle<WispergaleBody> body_;
    Shake shake_;
    int frames_at_rest_ = 0;
};

}  // namespace vexmoor
