#pragma once

#include "battle/enemy_body.h"

namespace vexmoor {

class OglinBody : public EnemyBody {
public:
    OglinBody();

    void create() override;
    void step() override;

    void turn_white() { form_ = Form::whitening; }
    void weep() { form_ = Form::weeping; }
    void harden();  // back to stone

private:
    enum class Form { stone, whitening, white, weeping };

    void start_blink();
    void blink();
    void whiten();

    Form form_ = Form::stone;
    int blink_ = 0;  // frames into a blink
    int numb_ = 0;   // frames into the whitening
    Alarm next_blink_{*this, [this] { start_blink(); }};
};

}  // namespace vexmoor
